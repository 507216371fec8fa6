// XScreenSaver's list of display modes in ~/.xscreensaver: finding the program, adding it with
// every other line kept, and the list made from XScreenSaver's defaults.
#include "xscreensaver_list.h"

#include <gtest/gtest.h>

using fw::x11::ListFromDefaults;
using fw::x11::ListsProgram;
using fw::x11::WithProgramAdded;

namespace {

const char kFile[] =
    "# XScreenSaver Preferences File\n"
    "mode:\t\tone\n"
    "selected:\t1\n"
    "programs:\t\t\t\t\t\t\t      \\\n"
    "\t\t\t\tmaze --root\t\t\t\t    \\n\\\n"
    "- GL: \t\t\t\tsuperquadrics --root\t\t\t    \\n\\\n"
    "  \"Cat\" \t\t\t\tabstractile -root -sleep 5\t    \\n\n"
    "\n"
    "pointerHysteresis: 10\n";

}  // namespace

TEST(XScreenSaverList, FindsAProgramByItsFileName)
{
    struct Case {
        const char* file;
        const char* program;
        bool listed;
    } cases[] = {
        {kFile, "maze", true},
        {kFile, "superquadrics", true},   // left out of the random choice, and of a visual
        {kFile, "abstractile", true},     // with a name of its own
        {kFile, "vorlix", false},
        {kFile, "root", false},
        {"programs: /opt/v/bin/vorlix -root\n", "vorlix", true},
        {"programs: \\\n  -   default:  vorlix --root \\n\\\n  qix \\n\n", "vorlix", true},
        {"programs: \\\n  qix \\n\\\n  vorlixx --root \\n\n", "vorlix", false},
        {"# programs: vorlix\nmode: one\n", "vorlix", false},
        {"programsX: vorlix\n", "vorlix", false},
        {"", "vorlix", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListsProgram(c.file, c.program), c.listed) << c.file << " / " << c.program;
}

TEST(XScreenSaverList, AddsTheEntryLastAndKeepsEveryOtherLine)
{
    const std::string added = WithProgramAdded(kFile, "vorlix --root");
    EXPECT_EQ(added,
              "# XScreenSaver Preferences File\n"
              "mode:\t\tone\n"
              "selected:\t1\n"
              "programs:\t\t\t\t\t\t\t      \\\n"
              "\t\t\t\tmaze --root\t\t\t\t    \\n\\\n"
              "- GL: \t\t\t\tsuperquadrics --root\t\t\t    \\n\\\n"
              "  \"Cat\" \t\t\t\tabstractile -root -sleep 5\t    \\n\\\n"
              "\t\t\t\tvorlix --root\t\t\t\t    \\n\n"
              "\n"
              "pointerHysteresis: 10\n");
    EXPECT_TRUE(ListsProgram(added, "vorlix"));
    EXPECT_TRUE(ListsProgram(added, "abstractile"));
}

TEST(XScreenSaverList, AddsToListsOfEveryShape)
{
    struct Case {
        const char* file;
        const char* expected;
    } cases[] = {
        // One entry on the resource's own line, without its "\n".
        {"programs: qix -root\nmode: one\n",
         "programs: qix -root \\n\\\n\t\t\t\tv --root\t\t\t\t    \\n\nmode: one\n"},
        // An empty list.
        {"programs:\nmode: one\n", "programs:\\\n\t\t\t\tv --root\t\t\t\t    \\n\nmode: one\n"},
        // Continued onto nothing at the end of a file without a last line end.
        {"programs: \\\n  qix \\n\\", "programs: \\\n  qix \\n\\\n\t\t\t\tv --root\t\t\t\t    \\n\n"},
        // No list at all.
        {"mode: one\n", "mode: one\nprograms:\t\\\n\t\t\t\tv --root\t\t\t\t    \\n\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithProgramAdded(c.file, "v --root"), c.expected) << c.file;
        EXPECT_TRUE(ListsProgram(WithProgramAdded(c.file, "v --root"), "v")) << c.file;
    }
}

TEST(XScreenSaverList, MadeFromTheDefaultsList)
{
    const std::string defaults =
        "! comment\n"
        "*mode:\t\t\trandom\n"
        "*programs:\t\t\t\t\t\t\t      \\\n"
        "\t\t\t\tmaze --root\t\t\t\t    \\n\\\n"
        "- GL: \t\t\t\tsuperquadrics --root\t\t\t    \\n\n"
        "\n"
        "*Dialog.foreground: black\n";
    EXPECT_EQ(ListFromDefaults(defaults),
              "programs:\t\t\t\t\t\t\t      \\\n"
              "\t\t\t\tmaze --root\t\t\t\t    \\n\\\n"
              "- GL: \t\t\t\tsuperquadrics --root\t\t\t    \\n\n");
    EXPECT_EQ(ListFromDefaults("*mode: random\n"), std::nullopt);
}
