// The configuration run on the headless backend: the program's two templates as the dialog
// manager would build them, scripted dialogs, and the fourteen stored values read back.
#pragma once
#include "support/saver_fixture.h"

#include "config/dialog_ids.h"
#include "platform/headless/dialog_hooks.h"

#include <map>
#include <string>
#include <variant>

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value>;

// Each test starts from an empty backend with both templates in place, because the constructor
// goes through Fresh. The dialog state sits behind a free function and outlives the fixture, so
// the destructor clears it to keep unused scripts from reaching the next test.
class ConfigFixture : public SaverFixture {
protected:
    ConfigFixture() { Fresh(); }
    ~ConfigFixture() override { fw::headless::ResetDialogs(); }

    // An empty backend, for the next case of a table.
    static void Fresh()
    {
        // Being static, this leaves app_ alone: the cases of a table share one program object and
        // differ only in backend state. Whatever was stored or scripted before the call is gone,
        // so a case stores and scripts after it.
        fw::headless::Reset();
        DefineTemplates();
    }

    // No dialogs yet, and the dialog manager's view of the program's templates.
    static void DefineTemplates()
    {
        using fw::headless::ControlKind;
        fw::headless::ResetDialogs();
        auto& templates = fw::headless::Dialogs().templates;
        // The order of entries matters for the radio buttons. The trailing true marks the first of
        // the three sizes, the first of the two monitor choices and the check box that follows
        // them, which splits the five buttons into two independent groups.
        templates[IDD_CONFIG] = {
            {IDOK, ControlKind::kButton, "OK"},
            {IDCANCEL, ControlKind::kButton, "Cancel"},
            {IDC_DELAY, ControlKind::kEdit, ""},
            {IDC_CONFIG_ICON, ControlKind::kStatic, ""},
            {IDC_ABOUT, ControlKind::kButton, "About..."},
            {IDC_DO_TESSELL, ControlKind::kCheckBox, "Tessell"},
            {IDC_DO_SQUARE, ControlKind::kCheckBox, "Squares"},
            {IDC_DO_PLANAR_SQUARE, ControlKind::kCheckBox, "3 Color Squares"},
            {IDC_DO_TRIANGLES, ControlKind::kCheckBox, "Triangles"},
            {IDC_DO_WIPE, ControlKind::kCheckBox, "Wipe"},
            {IDC_GRANULARITY, ControlKind::kTrackbar, "Slider1"},
            {IDC_CHOOSE_GIF, ControlKind::kButton, "Choose GIF..."},
            {IDC_CHOOSE_FOLDER, ControlKind::kButton, "Choose Folder..."},
            {IDC_GIFNAME, ControlKind::kStatic, "GIFName"},
            {IDC_SIZE_OWN, ControlKind::kRadio, "Own size", true},
            {IDC_SIZE_FIT, ControlKind::kRadio, "Fit"},
            {IDC_SIZE_FILL, ControlKind::kRadio, "Fill"},
            {IDC_MONITORS_SAME, ControlKind::kRadio, "The same picture on each", true},
            {IDC_MONITORS_EACH, ControlKind::kRadio, "A picture for each"},
            {IDC_DO_PLANAR_TRIANGLES, ControlKind::kCheckBox, "3-Color Triangles", true},
            {IDC_ERASE_WIPE, ControlKind::kCheckBox, "Wipe"},
            {IDC_ERASE_TRIANGLES, ControlKind::kCheckBox, "Triangles"},
            {IDC_ERASE_SQUARES, ControlKind::kCheckBox, "Squares"},
        };
        templates[IDD_ABOUT] = {};
    }

    static Values Defaults()
    {
        return {{"Delay", 300},          {"DoTessell", 1},      {"DoSquare", 1},
                {"DoPlanarSquare", 1},   {"DoTriangles", 1},    {"DoPlanarTriangles", 1},
                {"DoWipe", 1},           {"EraseWipe", 1},      {"EraseSquares", 1},
                {"EraseTriangles", 1},   {"Granularity", 50},   {"GIFName", std::string("<sample picture>")},
                {"FitMode", 0},          {"MultiMonitor", 0}};
    }

    // Keeps the type of each value: the string "100" for Delay is stored as text, not as a number,
    // which the wrong-type cases depend on. Nothing is cleared first, so names not listed keep
    // what they had.
    void StoreAll(const Values& values)
    {
        for (const auto& [name, value] : values) {
            if (std::holds_alternative<int>(value))
                Store(name.c_str(), std::get<int>(value));
            else
                Store(name.c_str(), std::get<std::string>(value));
        }
    }

    // Everything stored under the settings' key, as the values the program would read.
    Values Stored()
    {
        Values out;
        // The profile name goes in twice, as the last two levels of the path. A test that marks
        // this key read-only has to build the same string.
        std::string key = "Software\\" + std::string(kRegistryKey) + "\\" + app_->m_strProfileName +
                          "\\" + app_->m_strProfileName;
        for (const auto& [name, v] : fw::headless::State().profile[key])
            out[name] = v.isString ? Value(v.text) : Value(v.number);
        return out;
    }

    void Script(std::vector<fw::headless::Step> steps)
    {
        fw::headless::Dialogs().scripts.push_back(std::move(steps));
    }
};

// The quotes keep the types apart: the number 5 becomes 5 and the text 5 becomes "5", so comparing
// descriptions also compares types.
inline std::string Describe(const Value& v)
{
    if (std::holds_alternative<int>(v))
        return std::to_string(std::get<int>(v));
    return '"' + std::get<std::string>(v) + '"';
}

inline std::map<std::string, std::string> Described(const Values& values)
{
    std::map<std::string, std::string> out;
    for (const auto& [name, value] : values)
        out[name] = Describe(value);
    return out;
}
