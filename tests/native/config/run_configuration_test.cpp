/*
 * Drives the configuration dialog with scripted user steps and compares the complete store
 * afterwards with a computed expectation. Two tables feed the main tests: one crosses stored
 * values with the ways of leaving the dialog, the other pairs stored values with user actions. A
 * case empties the backend, fills the store, queues its scripts and only then calls
 * RunConfiguration, which consumes them. Results come back through the backend's shared state: the
 * stored values, the message boxes and the record of each dialog run.
 */
#include "config/config_fixture.h"

namespace {

using namespace fw::headless;

// Compared word for word with the boxes shown. Text that is no number, such as "12x" or nothing,
// gives the first; 60001, -1 and 99999999999 give the second.
const char kNotInteger[] = "Please enter an integer.";
const char kOutOfRange[] = "Please enter an integer between 0 and 60000.";

// What the store holds before a run, and what an accepted OK leaves there: the defaults, then
// the stored values, then these changes. No changes at all: the dialog refuses the OK.
struct StoredCase {
    const char* name;
    Values stored;
    // An empty Values and nullopt mean different things: the first expects an accepted OK that
    // writes all fourteen values, the second a refused OK that leaves just the values of the
    // stored member.
    std::optional<Values> okChanges;
    std::vector<std::string> okMessages;
};

// Out-of-range values are not all treated alike. A granularity of 500 is pulled to 100 and one of
// -3 to 0, a flag of 5 shows as unticked and is stored as 0, and a size of 7 falls back to 0, but
// a delay of 60001 stays as it is and makes OK fail.
const std::vector<StoredCase>& StoredCases()
{
    static const std::vector<StoredCase> cases = {
        {"nothing stored", {}, Values{}, {}},
        // A two-state check box shows 2 as ticked, so OK stores 1 for it.
        {"all in range",
         {{"Delay", 20}, {"DoTessell", 0}, {"DoSquare", 1}, {"DoPlanarSquare", 2}, {"DoTriangles", 0},
          {"DoPlanarTriangles", 1}, {"DoWipe", 2}, {"EraseWipe", 0}, {"EraseSquares", 1},
          {"EraseTriangles", 2}, {"Granularity", 7}, {"GIFName", std::string("D:\\a b.gif")},
          {"FitMode", 2}, {"MultiMonitor", 1}},
         Values{{"DoPlanarSquare", 1}, {"DoWipe", 1}, {"EraseTriangles", 1}}, {}},
        {"at the ends of the ranges",
         {{"Delay", 60000}, {"Granularity", 100}, {"GIFName", std::string("")}}, Values{}, {}},
        {"a delay above the range", {{"Delay", 60001}, {"DoWipe", 0}}, std::nullopt, {kOutOfRange}},
        {"a negative delay", {{"Delay", -1}}, std::nullopt, {kOutOfRange}},
        {"flags, granularity, size and monitors beyond the controls",
         {{"DoWipe", 5}, {"EraseWipe", -1}, {"Granularity", 500}, {"FitMode", 7},
          {"MultiMonitor", 2}},
         Values{{"DoWipe", 0}, {"EraseWipe", 0}, {"Granularity", 100}, {"FitMode", 0},
                {"MultiMonitor", 0}}, {}},
        {"a granularity below the trackbar", {{"Granularity", -3}}, Values{{"Granularity", 0}}, {}},
        {"values of the wrong type",
         {{"Delay", std::string("100")}, {"DoSquare", std::string("0")}, {"GIFName", 5},
          {"FitMode", std::string("2")}, {"MultiMonitor", std::string("1")}},
         Values{{"Delay", 300}, {"DoSquare", 1}, {"GIFName", std::string("<sample picture>")},
                {"FitMode", 0}, {"MultiMonitor", 0}}, {}},
    };
    return cases;
}

// The ways out of the dialog. After a refused OK the Cancel button ends it.
struct Ending {
    const char* name;
    std::vector<Step> steps;
    // Whether OK is pressed, not whether it is accepted; that depends on the stored case as well.
    bool ok;
};

const std::vector<Ending>& Endings()
{
    // The Cancel after OK is reached only when OK was refused and the dialog is still open. An
    // accepted OK ends the dialog first and leaves that step unused.
    static const std::vector<Ending> endings = {
        {"OK", {Press(IDOK), Press(IDCANCEL)}, true},
        {"Cancel", {Press(IDCANCEL)}, false},
        {"Escape", {Escape()}, false},
        {"close box", {CloseBox()}, false},
    };
    return endings;
}

class RunConfigurationTest : public ConfigFixture {
protected:
    // The store is exactly this afterwards: no value more, none less, each of its type.
    void ExpectStore(const Values& expected)
    {
        EXPECT_EQ(Described(Stored()), Described(expected));
    }

    // All fourteen: the defaults, overlaid by the values as stored, then by the changes.
    static Values StoredByOK(const Values& stored, const Values& changes)
    {
        // Later layers win. With Delay stored as the text "100", the defaults give 300, the stored
        // layer replaces it with the text, and the change puts the number 300 back; without that
        // change the text would be expected to survive.
        Values out = Defaults();
        for (const Values* layer : {&stored, &changes})
            for (const auto& [name, value] : *layer)
                out[name] = value;
        return out;
    }
};

TEST_F(RunConfigurationTest, OnlyAnAcceptedOKWritesAndThenAllFourteen)
{
    for (const StoredCase& c : StoredCases())
        for (const Ending& e : Endings()) {
            SCOPED_TRACE(std::string(c.name) + ", " + e.name);
            // Has to come first, since it also drops queued scripts and the values left by the
            // previous combination.
            Fresh();
            StoreAll(c.stored);
            Script(e.steps);

            app_->RunConfiguration(nullptr);

            // The changes are dereferenced only when present. For a delay of 60001 with OK, the
            // expectation is the two values stored before, Delay and DoWipe, with no defaults
            // added.
            ExpectStore(e.ok && c.okChanges ? StoredByOK(c.stored, *c.okChanges) : c.stored);
            EXPECT_EQ(MessageBoxes(), e.ok ? c.okMessages : std::vector<std::string>{});
            // A refused OK also ends in IDCANCEL, through the Cancel that follows it in the
            // script.
            EXPECT_EQ(Dialogs().runs.front().result, e.ok && c.okChanges ? IDOK : IDCANCEL);
            EXPECT_FALSE(Dialogs().runs.front().scriptRanOut);
        }
}

// One flag stored as 0 and the rest missing: an OK gives each flag back under its own name.
TEST_F(RunConfigurationTest, EachFlagGoesBackUnderItsOwnName)
{
    // The flags all default to 1, so a single 0 shows which name a box was read from and written
    // to. If the box for DoWipe were filled from another name, it would show the default 1 and OK
    // would store 1 instead of 0.
    for (const Style& style : kStyles) {
        const char* flag = style.value;
        SCOPED_TRACE(flag);
        Fresh();
        StoreAll({{flag, 0}});
        Script({Press(IDOK)});
        app_->RunConfiguration(nullptr);
        ExpectStore(StoredByOK({}, {{flag, 0}}));
    }
}

// One configuration run: what is stored, what the user does, and what is stored afterwards.
struct RunCase {
    const char* name;
    Values stored;                                   // before the run, over an empty store
    std::vector<std::vector<Step>> scripts;          // the configuration dialog's, then nested ones
    std::vector<std::optional<std::string>> files;   // answers of the file-open dialogs
    std::optional<Values> changed;   // over the defaults and the stored; none: the store is as it was
    std::vector<std::string> messages;
};

const std::vector<RunCase>& Cases()
{
    // Click toggles what the box shows, while SetCheck sets a given state: DoTriangles stored as 5
    // shows unticked, so one Click makes it 1. Steps after a refused OK go on in the same dialog,
    // as where "12x" is refused and " 45 " is then accepted as 45, spaces and all.
    static const std::vector<RunCase> cases = {
        {"OK stores exactly what was chosen", {},
         {{SetText(IDC_DELAY, "1234"), Click(IDC_DO_TESSELL), SetCheck(IDC_DO_WIPE, 0),
           Click(IDC_ERASE_TRIANGLES), SetTrackbar(IDC_GRANULARITY, 30), Press(IDOK)}},
         {},
         Values{{"Delay", 1234}, {"DoTessell", 0}, {"DoWipe", 0}, {"EraseTriangles", 0},
                {"Granularity", 30}},
         {}},
        {"unticked boxes are ticked by OK",
         {{"DoSquare", 0}, {"EraseSquares", 0}},
         {{Click(IDC_DO_SQUARE), SetCheck(IDC_ERASE_SQUARES, 1), Press(IDOK)}},
         {}, Values{{"DoSquare", 1}, {"EraseSquares", 1}}, {}},
        {"a flag stored as 5 and ticked again is stored as 1", {{"DoTriangles", 5}},
         {{Click(IDC_DO_TRIANGLES), Press(IDOK)}}, {}, Values{{"DoTriangles", 1}}, {}},
        {"a typed delay of 60000 is accepted", {}, {{SetText(IDC_DELAY, "60000"), Press(IDOK)}}, {},
         Values{{"Delay", 60000}}, {}},
        {"Cancel after a refused OK stores neither the trackbar nor the typed number",
         {{"Delay", 20}, {"Granularity", 7}},
         {{SetTrackbar(IDC_GRANULARITY, 70), SetText(IDC_DELAY, "70000"), Click(IDC_DO_TRIANGLES),
           Press(IDOK), Press(IDCANCEL)}},
         {}, std::nullopt, {kOutOfRange}},
        {"a number too large for 32 bits is refused", {{"Delay", 20}},
         {{SetText(IDC_DELAY, "99999999999"), Press(IDOK), Escape()}}, {}, std::nullopt, {kOutOfRange}},
        {"an empty delay is refused", {{"Delay", 20}},
         {{SetText(IDC_DELAY, ""), Click(IDC_DO_TESSELL), Press(IDOK), CloseBox()}},
         {}, std::nullopt, {kNotInteger}},
        {"a refused OK corrected and pressed again stores the rest too", {},
         {{SetText(IDC_DELAY, "12x"), Click(IDC_DO_TESSELL), Press(IDOK), SetText(IDC_DELAY, " 45 "),
           Press(IDOK)}},
         {}, Values{{"Delay", 45}, {"DoTessell", 0}}, {kNotInteger}},
        {"a moved trackbar does not count on cancel", {{"Granularity", 7}},
         {{SetTrackbar(IDC_GRANULARITY, 90), Press(IDCANCEL)}}, {}, std::nullopt, {}},
        {"a chosen path is stored by OK", {},
         {{Press(IDC_CHOOSE_GIF), Press(IDOK)}}, {std::string("C:\\pictures\\sunset.gif")},
         Values{{"GIFName", std::string("C:\\pictures\\sunset.gif")}}, {}},
        {"a chosen path is dropped by Cancel", {{"GIFName", std::string("C:\\old.gif")}},
         {{Press(IDC_CHOOSE_GIF), Press(IDCANCEL)}}, {std::string("C:\\pictures\\sunset.gif")},
         std::nullopt, {}},
        {"a cancelled file dialog changes nothing", {{"GIFName", std::string("C:\\old.gif")}},
         {{Press(IDC_CHOOSE_GIF), Press(IDOK)}}, {std::nullopt}, Values{}, {}},
        {"the size chosen is stored by OK", {{"FitMode", 2}},
         {{Click(IDC_SIZE_FIT), Press(IDOK)}}, {}, Values{{"FitMode", 1}}, {}},
        {"the size chosen is dropped by Cancel", {{"FitMode", 1}},
         {{Click(IDC_SIZE_FILL), Press(IDCANCEL)}}, {}, std::nullopt, {}},
        // Two groups: a pick in one leaves the other's.
        {"a size and the monitors' choice are both stored by OK", {},
         {{Click(IDC_SIZE_FIT), Click(IDC_MONITORS_EACH), Press(IDOK)}}, {},
         Values{{"FitMode", 1}, {"MultiMonitor", 1}}, {}},
        {"the same picture on each is stored by OK", {{"MultiMonitor", 1}, {"FitMode", 2}},
         {{Click(IDC_MONITORS_SAME), Press(IDOK)}}, {}, Values{{"MultiMonitor", 0}}, {}},
        {"the monitors' choice is dropped by Cancel", {{"MultiMonitor", 1}},
         {{Click(IDC_MONITORS_SAME), Press(IDCANCEL)}}, {}, std::nullopt, {}},
        {"the About box opened twice changes nothing", {{"Delay", 5}},
         {{Press(IDC_ABOUT), Press(IDC_ABOUT), Press(IDOK)}, {Escape()}, {CloseBox()}}, {}, Values{},
         {}},
    };
    return cases;
}

TEST_F(RunConfigurationTest, StoresWhatTheUserChoseAndOKAccepted)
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

        ExpectStore(c.changed ? StoredByOK(c.stored, *c.changed) : c.stored);
        EXPECT_EQ(MessageBoxes(), c.messages);
        // Guards the front() call below, which is undefined on an empty vector. A failure here
        // leaves the test at once, skipping the remaining cases.
        ASSERT_FALSE(Dialogs().runs.empty());
        EXPECT_FALSE(Dialogs().runs.front().scriptRanOut) << "the script did not end the dialog";
        // Catches a nested dialog that never opened: if the About button did nothing, the Escape
        // and close box scripts would still be queued.
        EXPECT_TRUE(Dialogs().scripts.empty()) << "a queued dialog was never shown";
        for (const DialogRun& run : Dialogs().runs)
            EXPECT_TRUE(run.errors.empty());
    }
}

}  // namespace

namespace {

// Under a key the user may only read, the dialog shows the stored values; an OK that cannot
// write says why in a box and leaves the dialog open, and Cancel then ends it as always.
TEST_F(RunConfigurationTest, AKeyThatMayOnlyBeReadShowsItsValuesAndOKSaysItCannotSave)
{
    // Each value differs from its default, so a dialog that fell back to defaults would fail the
    // checks on what it shows.
    const Values stored = {{"Delay", 1234}, {"DoWipe", 0}, {"Granularity", 7},
                           {"GIFName", std::string("D:\\kept.gif")}, {"FitMode", 2},
                           {"MultiMonitor", 1}};
    StoreAll(stored);
    // Must match the key that Stored reads, or another key becomes read-only and the OK succeeds.
    State().readOnlyKeys.insert("Software\\" + std::string(kRegistryKey) + "\\" +
                                app_->m_strProfileName + "\\" + app_->m_strProfileName);
    // Copies taken while the dialog runs, one before any change and one between the refused OK and
    // the Cancel. The click on the Tessell box gives OK a change to save; DoTessell is not among
    // the stored values, so any trace of it fails the final comparison.
    DialogRun shown, afterOK;
    Script({Inspect([&](const DialogRun& run) { shown = run; }), Click(IDC_DO_TESSELL), Press(IDOK),
            Inspect([&](const DialogRun& run) { afterOK = run; }), Press(IDCANCEL)});

    app_->RunConfiguration(nullptr);

    EXPECT_EQ(shown.controls[IDC_DELAY].text, "1234");
    EXPECT_EQ(shown.controls[IDC_DO_WIPE].check, 0);
    EXPECT_EQ(shown.controls[IDC_GRANULARITY].pos, 7);
    EXPECT_EQ(shown.controls[IDC_GIFNAME].text, "D:\\kept.gif");
    EXPECT_EQ(shown.controls[IDC_SIZE_FILL].check, 1);
    EXPECT_EQ(shown.controls[IDC_MONITORS_EACH].check, 1);
    EXPECT_TRUE(afterOK.open) << "the dialog stays open after the refused write";
    // One box for the whole OK, not one for each value that could not be written.
    EXPECT_EQ(MessageBoxes(),
              std::vector<std::string>{"The settings could not be saved.\n\nAccess is denied."});
    ExpectStore(stored);
    ASSERT_EQ(Dialogs().runs.size(), 1u);
    EXPECT_EQ(Dialogs().runs[0].result, IDCANCEL);
}

}  // namespace
