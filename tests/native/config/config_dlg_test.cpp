/*
 * Runs the configuration dialog from scripts on the headless platform, after tests of the number
 * parsing, text filling and centring functions. A test queues its steps and the pickers' answers
 * first, because RunConfiguration comes back only when the dialog has ended. An Inspect step
 * copies the dialog's state while it is still open; the recorded runs, requests and messages and
 * the stored settings are looked at afterwards. What is shown and what is stored are checked
 * apart, since a choice appears at once but is written only by OK.
 */
#include "config/config_fixture.h"

#include "platform/dialog.h"
#include "platform/dialog_placement.h"

#include <climits>
#include <filesystem>

namespace {

using namespace fw::headless;

TEST(ParseIntTest, TakesOnlyADecimalIntegerWithBlanksAround)
{
    // A number out of range is still accepted and held at the nearest limit: 2147483648, one past
    // INT_MAX, gives INT_MAX. One stray character refuses the whole text, so 12a does not give 12.
    // Leading zeros do not switch to octal.
    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"300", true, 300},          {" \t42 ", true, 42},       {"-5", true, -5},
        {"+7", true, 7},             {"0", true, 0},             {"007", true, 7},
        {"99999999999", true, INT_MAX}, {"-99999999999", true, INT_MIN},
        {"2147483648", true, INT_MAX},  {"-2147483648", true, INT_MIN},
        {"", false, 0},              {"  ", false, 0},           {"-", false, 0},
        {"12a", false, 0},           {"1 2", false, 0},          {"0x10", false, 0},
        {"--1", false, 0},           {"1.5", false, 0},          {"abc", false, 0},
    };
    for (const Case& c : cases) {
        // No row expects -12345, so finding it afterwards shows that a refused text leaves the
        // caller's value as it was.
        int value = -12345;
        EXPECT_EQ(fw::ParseInt(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : -12345) << '"' << c.text << '"';
    }
}

TEST(FormatTextTest, FillsInBothPlaces)
{
    EXPECT_EQ(fw::FormatText("Please enter an integer between %1 and %2.", "0", "60000"),
              "Please enter an integer between 0 and 60000.");
    // The places go by their number, not by their order in the text. A percent sign that begins
    // neither %1 nor %2 is ordinary text, so the lone one and %3 stay.
    EXPECT_EQ(fw::FormatText("%2-%1 100% %3", "a", "b"), "b-a 100% %3");
}

// A 300 x 200 dialog on a work area of 0,0-1000,700 (a second monitor at 1000,0-1800,600).
TEST(CentredRectTest, CentresOnTheRectangleAndStaysInsideTheWorkArea)
{
    // Centring comes first, then the shift into the work area. On the second monitor 800 - 300
    // leaves 500, half of it on each side, so left is 1000 + 250. The owner at the bottom right
    // has its centre at 1000,700, which would put the dialog at 850,600; it is moved back to
    // 700,500 to end at the work area's edges. An owner one pixel larger than the dialog gives no
    // shift, as half of 1 is 0. Where the dialog cannot fit, its top-left corner stays inside and
    // the rest hangs over.
    struct Case {
        const char* name;
        RECT centreOn, workArea, expected;
    } cases[] = {
        {"the work area itself", {0, 0, 1000, 700}, {0, 0, 1000, 700}, {350, 250, 650, 450}},
        {"an owner in the middle", {400, 300, 701, 501}, {0, 0, 1000, 700}, {400, 300, 700, 500}},
        {"an owner at the top-left corner", {-50, -20, 100, 80}, {0, 0, 1000, 700}, {0, 0, 300, 200}},
        {"an owner at the bottom-right corner", {900, 650, 1100, 750}, {0, 0, 1000, 700},
         {700, 500, 1000, 700}},
        {"the second monitor", {1000, 0, 1800, 600}, {1000, 0, 1800, 600}, {1250, 200, 1550, 400}},
        {"an owner at that monitor's left edge", {990, 100, 1010, 120}, {1000, 0, 1800, 600},
         {1000, 10, 1300, 210}},
        {"a work area smaller than the dialog", {0, 0, 200, 100}, {0, 0, 200, 100}, {0, 0, 300, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RECT r = fw::CentredRect(300, 200, c.centreOn, c.workArea);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.bottom, c.expected.bottom);
    }
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ConfigDlgTest : public ConfigFixture {};

TEST_F(ConfigDlgTest, ShowsTheValuesAsRead)
{
    // The values lie partly outside what the controls can show, to pin down what each control
    // makes of them. DoTessell is left out, so its box must show the default.
    StoreAll({{"Delay", 77}, {"DoSquare", 0}, {"DoWipe", 5}, {"EraseSquares", 2},
              {"Granularity", 500}, {"GIFName", std::string("C:\\x\\y.gif")}, {"FitMode", 1},
              {"MultiMonitor", 1}});
    DialogRun seen;
    // The state is copied before Cancel, while the controls still hold what was read.
    Script({Inspect([&](const DialogRun& run) { seen = run; }), Press(IDCANCEL)});
    app_->RunConfiguration(nullptr);

    EXPECT_EQ(seen.templateId, (UINT)IDD_CONFIG);
    EXPECT_EQ(seen.controls[IDC_DELAY].text, "77");
    EXPECT_EQ(seen.controls[IDC_DO_TESSELL].check, 1);
    EXPECT_EQ(seen.controls[IDC_DO_SQUARE].check, 0);
    // A stored number other than 0 does not simply mean on: 5 shows as unchecked, while 2 below
    // shows as checked, with the state 1.
    EXPECT_EQ(seen.controls[IDC_DO_WIPE].check, 0);
    EXPECT_EQ(seen.controls[IDC_ERASE_SQUARES].check, 1);
    const Control& track = seen.controls[IDC_GRANULARITY];
    EXPECT_EQ(track.rangeMin, 0);
    EXPECT_EQ(track.rangeMax, 100);
    // The stored 500 is beyond the bar's range, so the thumb stands at its end.
    EXPECT_EQ(track.pos, 100);
    EXPECT_EQ(track.ticFreq, 10);
    EXPECT_EQ(seen.controls[IDC_GIFNAME].text, "C:\\x\\y.gif");
    // The three sizes are one choice, as are the two monitor buttons below: exactly one in each
    // group is on.
    EXPECT_EQ(seen.controls[IDC_SIZE_OWN].check, 0);
    EXPECT_EQ(seen.controls[IDC_SIZE_FIT].check, 1);
    EXPECT_EQ(seen.controls[IDC_SIZE_FILL].check, 0);
    EXPECT_EQ(seen.controls[IDC_MONITORS_SAME].check, 0);
    EXPECT_EQ(seen.controls[IDC_MONITORS_EACH].check, 1);
    EXPECT_TRUE(MessageBoxes().empty());
}

// After the message the dialog is still there, on the edit box with its text selected.
TEST_F(ConfigDlgTest, ARefusedOKKeepsTheDialogOpenOnTheEditBox)
{
    // Text that is no number and a number out of range get different messages. 60001 and -1 lie
    // just outside the two limits.
    struct Case {
        const char* typed;
        const char* message;
    } cases[] = {
        {"", "Please enter an integer."},
        {"60001", "Please enter an integer between 0 and 60000."},
        {"-1", "Please enter an integer between 0 and 60000."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts anew, so the single message and the first run checked below are its
        // own.
        Fresh();
        DialogRun seen;
        // Cancel must come last: the refused OK leaves the dialog running, and something has to
        // end it before RunConfiguration can return.
        Script({SetText(IDC_DELAY, c.typed), Click(IDC_DO_TESSELL), Press(IDOK),
                Inspect([&](const DialogRun& run) { seen = run; }), Press(IDCANCEL)});
        app_->RunConfiguration(nullptr);
        EXPECT_TRUE(seen.open);
        EXPECT_EQ(seen.focusId, IDC_DELAY);
        EXPECT_TRUE(seen.textSelected);
        EXPECT_EQ(MessageBoxes(), std::vector<std::string>{c.message});
        // The result comes from Cancel, which shows that the earlier OK did not end the dialog.
        EXPECT_EQ(Dialogs().runs.front().result, IDCANCEL);
    }
}

TEST_F(ConfigDlgTest, ChooseGifAsksForAnExistingGifAndShowsThePathAtOnce)
{
    // The answer waits in a queue until the button opens the picker. The escaped bytes are UTF-8
    // for an accented letter, so the path must pass through the label and the settings unchanged
    // beyond ASCII too.
    Dialogs().fileAnswers.push_back(std::string("C:\\pics\\\xC3\xA9t\xC3\xA9.gif"));
    DialogRun seen;
    Values storedMeanwhile;
    Script({Press(IDC_CHOOSE_GIF), Inspect([&](const DialogRun& run) {
                seen = run;
                storedMeanwhile = Stored();
            }),
            Press(IDOK)});
    app_->RunConfiguration(nullptr);

    // An assertion that ends the test here, since the next line indexes the first request.
    ASSERT_EQ(Dialogs().fileRequests.size(), 1u);
    const fw::FileOpenRequest& request = Dialogs().fileRequests[0];
    // Captions and patterns alternate between the bars, and a double bar ends the list. The
    // entries count from 1, so index 2 below is the second pair.
    EXPECT_EQ(request.filter,
              "GIF Files (*.gif)|*.gif|"
              "Pictures (*.gif;*.jpg;*.jpeg;*.png;*.bmp;*.tif;*.tiff)|"
              "*.gif;*.jpg;*.jpeg;*.png;*.bmp;*.tif;*.tiff||");
    // Opened on the entry of every kind, whose pattern the name box holds too.
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_EQ(request.initialName, "*.gif;*.jpg;*.jpeg;*.png;*.bmp;*.tif;*.tiff");
    EXPECT_EQ(request.defaultExt, "*.GIF");
    EXPECT_TRUE(request.fileMustExist);
    // The picker belongs to the dialog, not to the null owner given to RunConfiguration.
    EXPECT_EQ(Dialogs().fileOwners[0], seen.hwnd);
    EXPECT_EQ(seen.controls[IDC_GIFNAME].text, "C:\\pics\\\xC3\xA9t\xC3\xA9.gif");
    // Nothing is written while the dialog is open.
    EXPECT_TRUE(storedMeanwhile.empty());
    EXPECT_EQ(Describe(Stored()["GIFName"]), "\"C:\\pics\\\xC3\xA9t\xC3\xA9.gif\"");
}

// Else in the user's pictures folder, as before any picture is chosen.
TEST_F(ConfigDlgTest, BothPickersOpenInTheCurrentPicturesFolderWhenItExists)
{
    // The folder is really made on disk, because only an existing one may be opened; the file
    // names put in it below do not exist and need not.
    const std::string folder = testing::TempDir() + "choose-gif";
    const std::string pictures = "P:\\Pictures";
    std::filesystem::create_directories(folder);
    setenv("VORLIX_TEST_PICTURES", folder.c_str(), 1);
    struct Case {
        std::optional<std::string> gifName;
        std::string folder;
    } cases[] = {
        {folder + "/gone.gif", folder},
        {folder, folder},   // a folder of pictures opens in itself
        {folder + "/", folder + "/"},
        {"%VORLIX_TEST_PICTURES%/gone.gif", folder},
        {folder + "/no such folder/a.gif", pictures},
        {"C:\\NEED_A_.GIF", pictures},   // a folder no Linux machine has
        {"a.gif", pictures},
        {std::nullopt, pictures},   // the sample is shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gifName.value_or("nothing stored"));
        Fresh();
        State().picturePlaces.pictures = pictures;
        if (c.gifName)
            Store("GIFName", *c.gifName);
        // An empty answer is a cancelled picker. Neither changes the name, so both open from the
        // same stored value in one run of the dialog.
        Dialogs().fileAnswers.push_back(std::nullopt);
        Dialogs().folderAnswers.push_back(std::nullopt);
        Script({Press(IDC_CHOOSE_GIF), Press(IDC_CHOOSE_FOLDER), Press(IDCANCEL)});
        app_->RunConfiguration(nullptr);
        ASSERT_EQ(Dialogs().fileRequests.size(), 1u);
        EXPECT_EQ(Dialogs().fileRequests[0].initialFolder, c.folder);
        EXPECT_EQ(Dialogs().folderRequests, std::vector<std::string>{c.folder});
    }
    unsetenv("VORLIX_TEST_PICTURES");
}

// Shown at once, like a chosen file; written only when the dialog ends with OK.
TEST_F(ConfigDlgTest, AChosenFolderIsShownAtOnceAndStoredOnlyByOK)
{
    const std::string chosen = "C:\\pics\\\xC3\xA9t\xC3\xA9";
    // The same steps run with both endings, so only the last button can account for a difference
    // in what is stored.
    for (int ending : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(ending);
        Fresh();
        Store("GIFName", std::string("C:\\old.gif"));
        Dialogs().folderAnswers.push_back(chosen);
        DialogRun seen;
        Values storedMeanwhile;
        Script({Press(IDC_CHOOSE_FOLDER), Inspect([&](const DialogRun& run) {
                    seen = run;
                    storedMeanwhile = Stored();
                }),
                Press(ending)});
        app_->RunConfiguration(nullptr);

        EXPECT_EQ(Dialogs().folderOwners, std::vector<HWND>{seen.hwnd});
        EXPECT_EQ(seen.controls[IDC_GIFNAME].text, chosen);
        // The old name must still be the only setting stored while the new one is already on show.
        EXPECT_EQ(Described(storedMeanwhile), Described({{"GIFName", std::string("C:\\old.gif")}}));
        const std::string stored = ending == IDOK ? chosen : "C:\\old.gif";
        EXPECT_EQ(Describe(Stored()["GIFName"]), '"' + stored + '"');
        // OK writes every setting, even those not touched, so the store grows from one value to
        // the full set. Cancel leaves the one put there above.
        EXPECT_EQ(Stored().size(), ending == IDOK ? Defaults().size() : 1u);
    }
}

TEST_F(ConfigDlgTest, ACancelledFolderPickerChangesNothing)
{
    Store("GIFName", std::string("C:\\old.gif"));
    Dialogs().folderAnswers.push_back(std::nullopt);
    DialogRun seen;
    // Ending with OK rather than Cancel makes the dialog write its name back, so a name emptied by
    // the cancelled picker would show up in the store.
    Script({Press(IDC_CHOOSE_FOLDER), Inspect([&](const DialogRun& run) { seen = run; }),
            Press(IDOK)});
    app_->RunConfiguration(nullptr);

    EXPECT_EQ(Dialogs().folderRequests.size(), 1u);
    EXPECT_TRUE(seen.open);
    EXPECT_EQ(seen.controls[IDC_GIFNAME].text, "C:\\old.gif");
    EXPECT_EQ(Describe(Stored()["GIFName"]), "\"C:\\old.gif\"");
}

TEST_F(ConfigDlgTest, DialogsAreOwnedByTheGivenWindowAndTheAboutBoxByTheDialog)
{
    HWND owner = CreatePlainWindow({0, 0, 400, 300});
    // One script for each dialog, in the order they open. The about box runs inside the first
    // script's press of its button, and Cancel for the configuration dialog follows only after it
    // has closed.
    Script({Press(IDC_ABOUT), Press(IDCANCEL)});
    Script({Inspect([](const DialogRun& run) { EXPECT_TRUE(run.controls.empty()); }), Escape()});
    app_->RunConfiguration(owner);

    // Runs are listed in the order of opening, so the configuration dialog is first although it
    // ends last.
    ASSERT_EQ(Dialogs().runs.size(), 2u);
    EXPECT_EQ(Dialogs().runs[0].owner, owner);
    EXPECT_EQ(Dialogs().runs[1].templateId, (UINT)IDD_ABOUT);
    EXPECT_EQ(Dialogs().runs[1].owner, Dialogs().runs[0].hwnd);
    EXPECT_EQ(Dialogs().runs[1].result, IDCANCEL);
    // The box was closed by Escape, not because its script had no steps left.
    EXPECT_FALSE(Dialogs().runs[1].scriptRanOut);
}

TEST_F(ConfigDlgTest, TheCommandLineGivesTheOwner)
{
    // Made once before the cases, since the first argument is built from its handle, written in
    // decimal.
    HWND owner = CreatePlainWindow({0, 0, 400, 300});
    struct Case {
        std::string arg;
        HWND owner;
    } cases[] = {
        {"/c:" + std::to_string((uintptr_t)owner), owner},
        {"/c", nullptr},
        {"-C", nullptr},
        {"/c:99999", nullptr},   // names no window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        DefineTemplates();
        // Queued before InitInstance, which runs the whole dialog before it returns.
        Script({Press(IDOK)});
        // The first entry is the program's name, the switch comes after it. A slash or a dash and
        // either letter case are accepted, and without a usable handle the dialog still opens,
        // with no owner.
        app_->m_args = {"vorlix.scr", c.arg};
        EXPECT_FALSE(app_->InitInstance());
        ASSERT_EQ(Dialogs().runs.size(), 1u);
        EXPECT_EQ(Dialogs().runs[0].owner, c.owner);
        EXPECT_EQ(Stored().size(), Defaults().size());
    }
}

// Without the trackbar and the label the dialog still works, and the granularity goes back as read.
TEST_F(ConfigDlgTest, MissingControlsAreSkipped)
{
    auto& controls = Dialogs().templates[IDD_CONFIG];
    // erase already gives the control after the removed one, so the iterator moves on by itself
    // only when a control is kept.
    for (auto it = controls.begin(); it != controls.end();)
        it = it->id == IDC_GRANULARITY || it->id == IDC_GIFNAME ? controls.erase(it) : it + 1;
    StoreAll({{"Granularity", 500}});
    Dialogs().fileAnswers.push_back(std::string("C:\\new.gif"));
    Script({Press(IDC_CHOOSE_GIF), SetText(IDC_DELAY, "10"), Press(IDOK)});
    app_->RunConfiguration(nullptr);

    EXPECT_EQ(Dialogs().runs[0].result, IDOK);
    // With the bar there, 500 would show as 100; with no bar to read, the stored number must come
    // back whole.
    EXPECT_EQ(Describe(Stored()["Granularity"]), "500");
    EXPECT_EQ(Describe(Stored()["Delay"]), "10");
    // The chosen path is kept apart from the label that shows it, so it is stored even with no
    // label.
    EXPECT_EQ(Describe(Stored()["GIFName"]), "\"C:\\new.gif\"");
}

}  // namespace
