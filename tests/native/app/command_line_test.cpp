/*
 * Feeds a table of argument lists to ParseCommandLine and compares the mode, the handle flag and
 * the handle it gives, then tries ParseDecimal alone on numbers past 32 bits and on odd text. The
 * lists begin with the program's name, so the run is chosen by the argument after it.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

// hasHandle tells a missing handle from one that was given but reads as 0, as with /p 0x10.
struct Case {
    std::vector<std::string> args;
    RunMode mode;
    bool hasHandle;
    long handle;
};

// After /c: the digits must reach the end, so 12x gives kNone; after /p the leading digits are
// enough, so 1234xyz gives 1234 and /1234 gives 0.
const Case kCases[] = {
    {{"vorlix.scr"}, RunMode::kConfigure, false, 0},
    {{"vorlix.scr", "c"}, RunMode::kConfigure, false, 0},
    {{"vorlix.scr", "C"}, RunMode::kConfigure, false, 0},
    {{"vorlix.scr", "-c"}, RunMode::kConfigure, false, 0},
    {{"vorlix.scr", "/C", "ignored"}, RunMode::kConfigure, false, 0},
    {{"vorlix.scr", "/c:1234"}, RunMode::kConfigure, true, 1234},
    {{"vorlix.scr", "-C:77"}, RunMode::kConfigure, true, 77},
    {{"vorlix.scr", "/c:"}, RunMode::kNone, false, 0},
    {{"vorlix.scr", "/c:abc"}, RunMode::kNone, false, 0},
    {{"vorlix.scr", "/c:12x"}, RunMode::kNone, false, 0},
    {{"vorlix.scr", "/cx"}, RunMode::kNone, false, 0},
    {{"vorlix.scr", "s"}, RunMode::kFullScreen, false, 0},
    {{"vorlix.scr", "S"}, RunMode::kFullScreen, false, 0},
    {{"vorlix.scr", "-s"}, RunMode::kFullScreen, false, 0},
    {{"vorlix.scr", "/s", "more", "args"}, RunMode::kFullScreen, false, 0},
    {{"vorlix.scr", "--s"}, RunMode::kNone, false, 0},
    {{"vorlix.scr", "//s"}, RunMode::kNone, false, 0},
    {{"vorlix.scr", "/p", "1234"}, RunMode::kPreview, true, 1234},
    {{"vorlix.scr", "P", "+1234"}, RunMode::kPreview, true, 1234},
    {{"vorlix.scr", "-p", "1234xyz", "extra"}, RunMode::kPreview, true, 1234},
    {{"vorlix.scr", "/p", "  -12"}, RunMode::kPreview, true, -12},
    {{"vorlix.scr", "/p", "/1234"}, RunMode::kPreview, true, 0},
    {{"vorlix.scr", "/p", "0x10"}, RunMode::kPreview, true, 0},
    {{"vorlix.scr", "/p"}, RunMode::kPreview, false, 0},
    {{"vorlix.scr", "/p1234"}, RunMode::kNone, false, 0},
    {{"vorlix.scr", ""}, RunMode::kNone, false, 0},
    {{"vorlix.scr", "/"}, RunMode::kNone, false, 0},
    {{"vorlix.scr", "x"}, RunMode::kNone, false, 0},
    {{"vorlix.scr", "screen"}, RunMode::kNone, false, 0},
};

TEST(CommandLine, ChoosesTheRunByTheFirstArgument)
{
    for (const Case& c : kCases) {
        // Names the row when a check fails; the brackets keep an empty argument visible.
        std::string shown;
        for (const std::string& a : c.args)
            shown += "[" + a + "]";
        RunChoice choice = ParseCommandLine(c.args);
        EXPECT_EQ(choice.mode, c.mode) << shown;
        EXPECT_EQ(choice.hasHandle, c.hasHandle) << shown;
        EXPECT_EQ(choice.handle, c.handle) << shown;
    }
}

TEST(CommandLine, HandleConversionWrapsInsteadOfOverflowing)
{
    // 2^32 + 1 keeps its low 32 bits, which are 1; 2^31 turns into the lowest 32-bit value.
    EXPECT_EQ(ParseDecimal("4294967297"), 1);
    EXPECT_EQ(ParseDecimal("2147483648"), -2147483647L - 1);
    EXPECT_EQ(ParseDecimal("\t\n 42"), 42);
    EXPECT_EQ(ParseDecimal("+-5"), 0);
    EXPECT_EQ(ParseDecimal(""), 0);
}

}  // namespace
