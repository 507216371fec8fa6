// The Linux program's command line: where it runs, the settings it gives, and what it refuses.
#include "options.h"

#include <gtest/gtest.h>

using fw::x11::Launch;
using fw::x11::ParseOptions;

namespace {

// Takes the arguments without the program's name and puts one in front, since ParseOptions is
// given the whole command line. The daemon's window comes in as a parameter, null for none, so no
// test here has to change the environment.
Launch Parse(std::vector<std::string> args, const char* daemonWindow = nullptr)
{
    args.insert(args.begin(), "vorlix");
    return ParseOptions(args, daemonWindow);
}

using Settings = std::vector<std::pair<std::string, std::string>>;

}  // namespace

// Each row gives one command line and the place it must choose. The window id is 0 unless the run
// is kWindow, and an empty daemon window counts as none.
TEST(Options, WhereItRuns)
{
    struct Case {
        std::vector<std::string> args;
        const char* daemonWindow;
        Launch::Run run;
        unsigned long window;
    } cases[] = {
        {{}, nullptr, Launch::kOwnWindow, 0},
        {{"-fullscreen"}, nullptr, Launch::kFullScreen, 0},
        {{"-root"}, nullptr, Launch::kRoot, 0},
        {{"-window-id", "0x1a00003"}, nullptr, Launch::kWindow, 0x1a00003},
        {{"--window-id", "4194307"}, nullptr, Launch::kWindow, 4194307},
        // As the daemon writes them: capital hexadecimal digits; and nine decimal digits.
        {{"-window-id", "0xE00008"}, nullptr, Launch::kWindow, 0xE00008},
        {{"-window-id", "123456789"}, nullptr, Launch::kWindow, 123456789},
        {{}, "0xABCDEF", Launch::kWindow, 0xABCDEF},
        {{}, "0x600008", Launch::kWindow, 0x600008},
        // The daemon's window is the virtual root; a window or the full screen named wins.
        {{"-root"}, "0x600008", Launch::kWindow, 0x600008},
        {{"-window-id", "0x42"}, "0x600008", Launch::kWindow, 0x42},
        {{"-fullscreen"}, "0x600008", Launch::kFullScreen, 0},
        {{"-root", "-fullscreen"}, nullptr, Launch::kFullScreen, 0},
        {{}, "", Launch::kOwnWindow, 0},
    };
    // The arguments are printed with each failure, as the rows have no names of their own. The
    // error is compared too, so a row that is refused shows its reason.
    for (const Case& c : cases) {
        const Launch l = Parse(c.args, c.daemonWindow);
        EXPECT_EQ(l.error, "") << testing::PrintToString(c.args);
        EXPECT_EQ(l.run, c.run) << testing::PrintToString(c.args);
        EXPECT_EQ(l.window, c.window) << testing::PrintToString(c.args);
    }
}

// Pins the exact list of settings a command line gives: one pair for each option, in the order
// typed, with repeats kept. Delay therefore stands twice and FitMode three times; nothing is
// merged here.
TEST(Options, SettingsByTheirRegistryNames)
{
    // One dash and two are mixed on purpose, as both must give the same names. The "-5" after
    // -delay has to be taken as its value although it starts with a dash.
    const Launch l = Parse({"-delay", "0", "--granularity", "0x10", "-picture", "/p/a b.jpg",
                            "-no-tessell", "-squares", "-no-3-color-squares", "-wipe",
                            "-no-triangles", "-3-color-triangles", "-no-erase-wipe",
                            "-erase-squares", "--no-erase-triangles", "-delay", "-5", "-fit",
                            "--fill", "-own-size", "-each-monitor", "--same-picture"});
    // A refused command line ends the test here, so that its reason is seen rather than a long
    // difference between two lists.
    ASSERT_EQ(l.error, "");
    // Values stay text as typed: "0x10" is not turned into 16. A switch gives "1", and "0" with
    // -no- before it, while -own-size, -fit and -fill are the values 0, 1 and 2 of the one setting
    // FitMode.
    const Settings expected = {
        {"Delay", "0"},          {"Granularity", "0x10"},     {"GIFName", "/p/a b.jpg"},
        {"DoTessell", "0"},      {"DoSquare", "1"},           {"DoPlanarSquare", "0"},
        {"DoWipe", "1"},         {"DoTriangles", "0"},        {"DoPlanarTriangles", "1"},
        {"EraseWipe", "0"},      {"EraseSquares", "1"},       {"EraseTriangles", "0"},
        {"Delay", "-5"},         {"FitMode", "1"},            {"FitMode", "2"},
        {"FitMode", "0"},        {"MultiMonitor", "1"},       {"MultiMonitor", "0"},
    };
    EXPECT_EQ(l.settings, expected);
    EXPECT_FALSE(l.help);
}

// The options -fps and --fps are accepted and leave no setting behind, so the list must stay
// empty. The value of --display goes to its own field, not among the settings.
TEST(Options, WhatEveryDisplayModeAccepts)
{
    const Launch l = Parse({"--display", ":7", "-fps", "--root", "--fps"});
    EXPECT_EQ(l.error, "");
    EXPECT_EQ(l.display, ":7");
    EXPECT_EQ(l.run, Launch::kRoot);
    EXPECT_TRUE(l.settings.empty());
    // An option that takes a value is refused when it is the last argument.
    EXPECT_EQ(Parse({"-display"}).error, "option -display needs a value");
    EXPECT_TRUE(Parse({"--add-to-xscreensaver"}).addToXScreenSaver);
    EXPECT_FALSE(Parse({"-root"}).addToXScreenSaver);
}

// Seconds become whole milliseconds under the same name, Delay, that -delay gives: "0.05" is 50
// and ".25" is 250. Refused are "0.0004", which is 0.4 ms, and "9999999", whose 9999999000 ms is
// more than 32 bits hold.
TEST(Options, DelayInSecondsAsTheSettingsPanelWritesIt)
{
    struct Case {
        const char* seconds;
        const char* ms;   // null: refused
    } cases[] = {
        {"0.300", "300"}, {"0", "0"}, {"2", "2000"}, {"1.5", "1500"}, {"0.05", "50"},
        {".25", "250"},   {"60.000", "60000"}, {"0.0004", nullptr}, {"-1", nullptr},
        {"1,5", nullptr}, {"", nullptr}, {".", nullptr}, {"1.2.3", nullptr}, {"9999999", nullptr},
    };
    for (const Case& c : cases) {
        const Launch l = Parse({"-delay-seconds", c.seconds});
        // A null ms selects the refusal, where the message must end with the text exactly as it
        // was given; for an empty value it ends after the colon and space.
        if (c.ms) {
            EXPECT_EQ(l.error, "") << c.seconds;
            EXPECT_EQ(l.settings, (Settings{{"Delay", c.ms}})) << c.seconds;
        } else {
            EXPECT_EQ(l.error, std::string("not a number of seconds for -delay-seconds: ") +
                                   c.seconds);
        }
    }
}

// The messages are compared whole, so a change of wording in the parser must be made here too. The
// options -fullscreen, -fit and -each-monitor have no -no- form, unlike the switches for the
// effects.
TEST(Options, Refused)
{
    // Two rows lie just outside a range: 5000000000 is above 4294967295, the largest 32-bit
    // number, and 0x20000000 is one above 0x1FFFFFFF, the largest id X gives out, as its ids leave
    // the top three bits zero.
    struct Case {
        std::vector<std::string> args;
        const char* daemonWindow;
        const char* error;
    } cases[] = {
        {{"-bogus"}, nullptr, "unknown option: -bogus"},
        {{"picture.gif"}, nullptr, "unknown option: picture.gif"},
        {{"-no-fullscreen"}, nullptr, "unknown option: -no-fullscreen"},
        {{"-no-fit"}, nullptr, "unknown option: -no-fit"},
        {{"-no-each-monitor"}, nullptr, "unknown option: -no-each-monitor"},
        {{"-delay"}, nullptr, "option -delay needs a value"},
        {{"-picture"}, nullptr, "option -picture needs a value"},
        {{"-delay", "fast"}, nullptr, "not a number for -delay: fast"},
        {{"-granularity", "5000000000"}, nullptr, "not a number for -granularity: 5000000000"},
        {{"-granularity", ""}, nullptr, "not a number for -granularity: "},
        {{"-window-id", "0"}, nullptr, "not a window id: 0"},
        {{"-window-id", "0x"}, nullptr, "not a window id: 0x"},
        {{"-window-id", "12ab"}, nullptr, "not a window id: 12ab"},
        {{"-window-id", "0x20000000"}, nullptr, "not a window id: 0x20000000"},
        {{}, "garbage", "XSCREENSAVER_WINDOW is not a window id: garbage"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Parse(c.args, c.daemonWindow).error, c.error) << testing::PrintToString(c.args);
}

// A new option has to be added to this list by hand, or the test will not notice that the usage
// text lacks it. The off forms are looked for once, as "-no-NAME".
TEST(Options, HelpNamesEveryOption)
{
    EXPECT_TRUE(Parse({"--help"}).help);
    EXPECT_TRUE(Parse({"-h"}).help);
    const std::string usage = fw::x11::UsageText("vorlix");
    for (const char* option :
         {"-window-id", "-root", "-fullscreen", "-picture", "-delay", "-granularity", "-tessell",
          "-no-NAME", "-squares", "-3-color-squares", "-wipe", "-triangles",
          "-3-color-triangles", "-erase-wipe", "-erase-squares", "-erase-triangles", "-own-size",
          "-fit", "-fill", "-same-picture", "-each-monitor", "-help",
         "-display", "-fps", "-delay-seconds", "-add-to-xscreensaver", "two dashes",
          "XSCREENSAVER_WINDOW", "vorlix.conf"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}
