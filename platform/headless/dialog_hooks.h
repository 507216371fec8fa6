// Scripted dialogs of the headless backend. A test describes the templates, queues one script per
// DoModal (the steps a user would take) and the answers of file-open and folder pickers, then
// reads what each dialog showed.
#pragma once
#include "file_dialog.h"
#include "sys.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fw::headless {

enum class ControlKind { kStatic, kButton, kCheckBox, kRadio, kEdit, kTrackbar };

// A control that starts a group, as WS_GROUP does: a radio button picked unchecks the others of
// its group only.
struct ControlSpec {
    int id;
    ControlKind kind;
    std::string text;
    bool startsGroup = false;
};

struct Control {
    ControlKind kind = ControlKind::kStatic;
    std::string text;
    int group = 0;   // counted in the template's order
    int check = 0;
    int rangeMin = 0, rangeMax = 100;   // the system's trackbar starts with 0 to 100
    int pos = 0;
    int ticFreq = 1;
};

// One shown dialog, as it looks at a point of its script and, once ended, at its end.
struct DialogRun {
    UINT templateId = 0;
    HWND hwnd = nullptr;
    HWND owner = nullptr;
    std::map<int, Control> controls;
    int focusId = 0;
    bool textSelected = false;   // the focused edit box's whole text
    bool open = true;
    int result = 0;
    bool scriptRanOut = false;   // nothing ended it: closed as by Escape
    std::vector<std::string> errors;   // steps that named no such control
};

struct Step {
    enum Kind { kSetText, kSetCheck, kClick, kSetTrackbar, kCommand, kInspect } kind;
    int id = 0;
    std::string text;
    int value = 0;
    std::function<void(const DialogRun&)> inspect;
};

// Steps; a click toggles a check box, picks a radio button or presses a button.
Step SetText(int id, const std::string& text);
Step SetCheck(int id, int state);
Step Click(int id);
Step SetTrackbar(int id, int pos);
Step Press(int id);                    // a button's command: IDOK, IDCANCEL or another
Step Escape();                         // the Escape key
Step CloseBox();                       // the caption bar's close button
Step Inspect(std::function<void(const DialogRun&)> look);

struct DialogState {
    std::map<UINT, std::vector<ControlSpec>> templates;
    std::deque<std::vector<Step>> scripts;                // taken one per DoModal
    std::deque<std::optional<std::string>> fileAnswers;   // a path, or nothing for Cancel
    std::deque<DialogRun> runs;                           // every dialog shown, in order of start
    std::vector<FileOpenRequest> fileRequests;
    std::vector<HWND> fileOwners;
    std::deque<std::optional<std::string>> folderAnswers;   // a folder, or nothing for Cancel
    std::vector<std::string> folderRequests;                // the folder each picker opened at
    std::vector<HWND> folderOwners;
};

DialogState& Dialogs();
void ResetDialogs();

}  // namespace fw::headless
