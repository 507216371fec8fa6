// The settings file: lines, names, numbers as the registry holds them, and the file itself.
#include "settings_file.h"

#include "options.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using fw::x11::FindSetting;
using fw::x11::ParseSettingNumber;

// A name matches in any case and without the blanks around it, and the last line naming it wins,
// so Delay is 20 and not 10. The value starts after the first '=', which lets a path hold another
// one.
TEST(SettingsFile, FindsTheLastLineNamingTheValue)
{
    const std::string text =
        "# comment\n"
        "; Delay=1\n"
        "Delay=10\n"
        "  delay  =  20  \r\n"
        "DoWipe\n"
        "GIFName=/home/u/a=b.gif\n"
        "=5\n"
        "Granularity=\n";
    EXPECT_EQ(FindSetting(text, "Delay"), "20");
    EXPECT_EQ(FindSetting(text, "GIFName"), "/home/u/a=b.gif");
    // A line with nothing after '=' gives an empty value, but a line without '=' gives no value at
    // all. Callers can tell the two apart.
    EXPECT_EQ(FindSetting(text, "Granularity"), "");
    EXPECT_EQ(FindSetting(text, "DoWipe"), std::nullopt);
    EXPECT_EQ(FindSetting(text, "DoTessell"), std::nullopt);
    // The length 10 is given because the text holds a zero byte, at which a plain literal would
    // end: 7 bytes of "Delay=7", the zero, 0xFF and the line end. The value keeps all three of its
    // bytes.
    EXPECT_EQ(FindSetting(std::string("Delay=7\0\xff\n", 10), "Delay"), std::string("7\0\xff", 3));
    EXPECT_EQ(FindSetting("Delay=3", "DELAY"), "3");
}

TEST(SettingsFile, AByteOrderMarkIsPassedOver)
{
    // The literal is split after the mark because D is a hexadecimal digit and would otherwise be
    // read as part of the \xBF escape.
    EXPECT_EQ(FindSetting("\xEF\xBB\xBF" "Delay=4\nGranularity=9\n", "Delay"), "4");
    // Only before the first line.
    EXPECT_EQ(FindSetting("Delay=4\n\xEF\xBB\xBF" "Granularity=9\n", "Granularity"), std::nullopt);
}

// Line numbers start at 1 and count comments and blank lines, so the misspelt name on the third
// line is reported as 3. Names are repeated as the file writes them, not as the program spells
// them.
TEST(SettingsFile, EachLineNotUnderstoodIsNamedOnce)
{
    const std::string text =
        "\xEF\xBB\xBF# comment\n"
        "Delay=5\n"
        "Dealy=5\n"
        "granularity = fast\n"
        "\n"
        "DoWipe\n"
        "DoTessell=1a\n"
        "GIFName=/a\xff.gif\n"
        "=3\n"
        "EraseWipe=0x1\n"
        "MultiMonitor=1\n"
        "multimonitor=each\n";
    const std::vector<std::string> expected = {
        "f:3: no setting is named Dealy; the line is ignored",
        "f:4: not a number for granularity: fast; the default is used",
        "f:6: not a Name=value line; it is ignored",
        "f:7: not a number for DoTessell: 1a; the default is used",
        "f:9: a value without a name; the line is ignored",
        "f:12: not a number for multimonitor: each; the default is used",
    };
    EXPECT_EQ(fw::x11::SettingsFileProblems(text, "f"), expected);
}

// Accepted are -2147483648 to 4294967295, signed and unsigned 32-bit numbers together. Those above
// 2147483647 wrap round by 4294967296, so 4294967295 gives -1. Anything left over after the digits
// refuses the whole text.
TEST(SettingsFile, NumbersAsA32BitValueHoldsThem)
{
    struct Case {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"300", 300},
        {"+7", 7},
        {"-5", -5},
        {"0x1F", 31},
        {"0XfF", 255},
        {"99999", 99999},
        {"2147483647", 2147483647},
        {"4294967295", -1},          // a stored 0xFFFFFFFF
        {"0xFFFFFFFF", -1},
        {"-2147483648", INT32_MIN},
        {"4294967296", std::nullopt},
        {"-2147483649", std::nullopt},
        {"0x100000000", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"0x", std::nullopt},
        {"12 ms", std::nullopt},
        {"1.5", std::nullopt},
        {"yes", std::nullopt},
        {"0x1g", std::nullopt},
        {"1a", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseSettingNumber(c.text), c.value) << c.text;
}

// The steps build on one another, each changing one variable and leaving the rest as set before.
// An XDG_CONFIG_HOME that is not absolute is passed over in favour of .config in the home folder.
TEST(SettingsFile, PathFromTheEnvironment)
{
    setenv("HOME", "/home/u", 1);
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(fw::x11::SettingsFilePath("vorlix", "vorlix"), "/cfg/vorlix/vorlix.conf");
    setenv("XDG_CONFIG_HOME", "relative/not/allowed", 1);
    EXPECT_EQ(fw::x11::SettingsFilePath("vorlix", "vorlix"), "/home/u/.config/vorlix/vorlix.conf");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(fw::x11::SettingsFilePath("copy", "copy"), "/home/u/.config/copy/copy.conf");
    // An empty HOME counts as unset: the account's home, never the current folder.
    setenv("HOME", "", 1);
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(fw::x11::HomeFolder(), account->pw_dir);
    EXPECT_EQ(fw::x11::SettingsFilePath("vorlix", "vorlix"),
              std::string(account->pw_dir) + "/.config/vorlix/vorlix.conf");
}

TEST(SettingsFile, ReadsOnlyARegularFileAndAtMostAMegabyte)
{
    // An array and not a pointer to a literal, because mkdtemp writes the folder's real name over
    // the X's.
    char folder[] = "/tmp/vorlix-settings-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string dir = folder;
    EXPECT_EQ(fw::x11::ReadSettingsFile(dir + "/missing.conf"), "");
    EXPECT_EQ(fw::x11::ReadSettingsFile(dir), "");   // a folder
    const std::string fifo = dir + "/fifo.conf";     // must not wait for a writer
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(fw::x11::ReadSettingsFile(fifo), "");
    const std::string big = dir + "/big.conf";
    std::FILE* f = std::fopen(big.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const std::string line = "Delay=1\n";
    // Writes 393216 lines of 8 bytes, 3 MiB in all, of which exactly the first 1048576 bytes must
    // come back.
    for (int i = 0; i < (3 << 20) / int(line.size()); ++i)
        std::fputs(line.c_str(), f);
    std::fclose(f);
    EXPECT_EQ(fw::x11::ReadSettingsFile(big).size(), size_t(1) << 20);
    // A line that starts past the first megabyte is not read; one that ends at it is.
    f = std::fopen(big.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const std::string tail = "Granularity=7\n";
    // The filler is 1048561 '#' signs; with the line end and the 14 bytes of the tail that makes
    // 1048576. Granularity's line thus ends exactly at the limit and Delay's starts just past it.
    std::fputs(std::string((1 << 20) - tail.size() - 1, '#').c_str(), f);
    std::fputs(("\n" + tail + "Delay=5\n").c_str(), f);
    std::fclose(f);
    const std::string read = fw::x11::ReadSettingsFile(big);
    EXPECT_EQ(FindSetting(read, "Delay"), std::nullopt);
    EXPECT_EQ(FindSetting(read, "Granularity"), "7");
    // The files go first, since rmdir removes only an empty folder.
    unlink(fifo.c_str());
    unlink(big.c_str());
    rmdir(dir.c_str());
}

// An override is kept between calls, so the first check holds only while nothing in the process
// has set Delay. It is found again in any case of letters.
TEST(SettingsFile, CommandLineValuesComeFirst)
{
    EXPECT_EQ(fw::x11::SettingOverride("Delay"), std::nullopt);
    fw::x11::SetSettingOverride("Delay", "5");
    EXPECT_EQ(fw::x11::SettingOverride("delay"), "5");
}
