#include "config/config_fixture.h"

namespace {

using namespace fw::headless;

const char kNotInteger[] = "Please enter an integer.";
const char kOutOfRange[] = "Please enter an integer between 0 and 60000.";

// One configuration run: what is stored, what the user does, and what is stored afterwards.
struct RunCase {
    const char* name;
    Values stored;                                   // before the run, over an empty store
    std::vector<std::vector<Step>> scripts;          // the configuration dialog's, then nested ones
    std::vector<std::optional<std::string>> files;   // answers of the file-open dialogs
    Values changed;                                  // what differs from the values as read
    std::vector<std::string> messages;
};

const std::vector<RunCase>& Cases()
{
    static const std::vector<RunCase> cases = {
        {"cancel at once on an empty store writes the defaults", {}, {{Press(IDCANCEL)}}, {}, {}, {}},
        // Flags 0 to 2 in two patterns, so that any two of them differ in one of the runs.
        {"escape writes back what was read",
         {{"Delay", 20}, {"DoTessell", 0}, {"DoSquare", 1}, {"DoPlanarSquare", 2}, {"DoTriangles", 0},
          {"DoPlanarTriangles", 1}, {"DoWipe", 2}, {"EraseWipe", 0}, {"EraseSquares", 1},
          {"EraseTriangles", 2}, {"Granularity", 7}, {"GIFName", std::string("D:\\a b.gif")}},
         {{Escape()}}, {}, {}, {}},
        {"cancel writes back what was read",
         {{"Delay", 60000}, {"DoTessell", 0}, {"DoSquare", 0}, {"DoPlanarSquare", 0}, {"DoTriangles", 1},
          {"DoPlanarTriangles", 1}, {"DoWipe", 1}, {"EraseWipe", 2}, {"EraseSquares", 2},
          {"EraseTriangles", 2}, {"Granularity", 100}, {"GIFName", std::string("")}},
         {{Press(IDCANCEL)}}, {}, {}, {}},
        {"OK stores exactly what was chosen", {},
         {{SetText(IDC_DELAY, "1234"), Click(IDC_DO_TESSELL), SetCheck(IDC_DO_WIPE, 0),
           Click(IDC_ERASE_TRIANGLES), SetTrackbar(IDC_GRANULARITY, 30), Press(IDOK)}},
         {},
         {{"Delay", 1234}, {"DoTessell", 0}, {"DoWipe", 0}, {"EraseTriangles", 0}, {"Granularity", 30}},
         {}},
        {"unticked boxes are ticked by OK",
         {{"DoSquare", 0}, {"EraseSquares", 0}},
         {{Click(IDC_DO_SQUARE), SetCheck(IDC_ERASE_SQUARES, 1), Press(IDOK)}},
         {}, {{"DoSquare", 1}, {"EraseSquares", 1}}, {}},
        {"a delay of 60000 is accepted", {}, {{SetText(IDC_DELAY, "60000"), Press(IDOK)}}, {},
         {{"Delay", 60000}}, {}},
        {"a stored delay above 60000 is refused on OK and written back on cancel", {{"Delay", 60001}},
         {{Press(IDOK), Press(IDCANCEL)}}, {}, {}, {kOutOfRange}},
        {"a stored negative delay is refused on OK and written back on cancel", {{"Delay", -1}},
         {{Press(IDOK), Press(IDCANCEL)}}, {}, {}, {kOutOfRange}},
        {"a refused OK has taken the trackbar and the typed number", {},
         {{SetTrackbar(IDC_GRANULARITY, 70), SetText(IDC_DELAY, "70000"), Click(IDC_DO_TRIANGLES),
           Press(IDOK), Press(IDCANCEL)}},
         {}, {{"Granularity", 70}, {"Delay", 70000}}, {kOutOfRange}},
        {"an empty delay is refused and no check box is saved", {},
         {{SetText(IDC_DELAY, ""), Click(IDC_DO_TESSELL), Press(IDOK), Press(IDCANCEL)}},
         {}, {}, {kNotInteger}},
        {"a refused OK corrected and pressed again stores the rest too", {},
         {{SetText(IDC_DELAY, "12x"), Click(IDC_DO_TESSELL), Press(IDOK), SetText(IDC_DELAY, " 45 "),
           Press(IDOK)}},
         {}, {{"Delay", 45}, {"DoTessell", 0}}, {kNotInteger}},
        {"a flag stored as 5 is written back as 0 after cancel", {{"DoPlanarSquare", 5}},
         {{Press(IDCANCEL)}}, {}, {{"DoPlanarSquare", 0}}, {}},
        {"a flag stored as -1 is written back as 0 after OK", {{"EraseWipe", -1}}, {{Press(IDOK)}}, {},
         {{"EraseWipe", 0}}, {}},
        {"a flag stored as 5 and ticked again is written back as 1", {{"DoTriangles", 5}},
         {{Click(IDC_DO_TRIANGLES), Press(IDOK)}}, {}, {{"DoTriangles", 1}}, {}},
        {"a granularity of 500 becomes 100 on OK", {{"Granularity", 500}}, {{Press(IDOK)}}, {},
         {{"Granularity", 100}}, {}},
        {"a granularity of 500 stays 500 on cancel", {{"Granularity", 500}}, {{Press(IDCANCEL)}}, {}, {},
         {}},
        {"a granularity of -3 becomes 0 on OK", {{"Granularity", -3}}, {{Press(IDOK)}}, {},
         {{"Granularity", 0}}, {}},
        {"a moved trackbar does not count on cancel", {},
         {{SetTrackbar(IDC_GRANULARITY, 90), Press(IDCANCEL)}}, {}, {}, {}},
        {"a chosen path survives a cancel", {},
         {{Press(IDC_CHOOSE_GIF), Press(IDCANCEL)}}, {std::string("C:\\pictures\\sunset.gif")},
         {{"GIFName", std::string("C:\\pictures\\sunset.gif")}}, {}},
        {"a cancelled file dialog changes nothing", {{"GIFName", std::string("C:\\old.gif")}},
         {{Press(IDC_CHOOSE_GIF), Press(IDOK)}}, {std::nullopt}, {}, {}},
        {"the About box opened twice changes nothing", {{"Delay", 5}},
         {{Press(IDC_ABOUT), Press(IDC_ABOUT), Press(IDOK)}, {Escape()}, {Escape()}}, {}, {}, {}},
    };
    return cases;
}

class RunConfigurationTest : public ConfigFixture {};

TEST_F(RunConfigurationTest, StoresWhatTheDialogLeavesInItsMembers)
{
    for (const RunCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        Fresh();
        StoreAll(c.stored);
        for (const auto& script : c.scripts)
            Script(script);
        for (const auto& answer : c.files)
            Dialogs().fileAnswers.push_back(answer);

        app_->RunConfiguration(nullptr);

        Values expected = Defaults();
        for (const auto& [name, value] : c.stored)
            expected[name] = value;
        for (const auto& [name, value] : c.changed)
            expected[name] = value;
        Values stored = Stored();
        EXPECT_EQ(stored.size(), 12u);
        for (const auto& [name, value] : expected) {
            auto it = stored.find(name);
            ASSERT_NE(it, stored.end()) << name << " not written";
            EXPECT_EQ(Describe(it->second), Describe(value)) << name;
        }
        EXPECT_EQ(MessageBoxes(), c.messages);
        ASSERT_FALSE(Dialogs().runs.empty());
        EXPECT_FALSE(Dialogs().runs.front().scriptRanOut) << "the script did not end the dialog";
        EXPECT_TRUE(Dialogs().scripts.empty()) << "a queued dialog was never shown";
        for (const DialogRun& run : Dialogs().runs)
            EXPECT_TRUE(run.errors.empty());
    }
}

}  // namespace
