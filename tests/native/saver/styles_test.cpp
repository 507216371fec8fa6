// The table of styles, and the hand-written files that must agree with it: the dialog template,
// XScreenSaver's settings page and the man page.
#include "support/saver_fixture.h"

#include <cstring>
#include <fstream>
// GCC 12 warns of uninitialised members inside the library's own regex code, wrongly.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

namespace {

std::string ReadSource(const std::string& path)
{
    std::ifstream in(std::string(TEST_DATA_DIR) + "/../../" + path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_FALSE(text.str().empty()) << path;
    return text.str();
}

using Matches = std::vector<std::smatch>;

Matches AllMatches(const std::string& text, const std::regex& pattern)
{
    return {std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()};
}

// The text between the line that holds begin and the next line that holds end.
std::string Section(const std::string& text, const std::string& begin, const std::string& end)
{
    const size_t from = text.find(begin);
    if (from == std::string::npos)
        return {};
    return text.substr(from, text.find(end, from) - from);
}

TEST(Styles, PicksNumberTheStylesOnceWithTheErasersFirst)
{
    std::set<int> picks;
    for (int i = 0; i < kStyleCount; ++i) {
        SCOPED_TRACE(kStyles[i].value);
        picks.insert(kStyles[i].pick);
        EXPECT_EQ(StyleAtPick(kStyles[i].pick), i);
        // Only a drawing style may be followed by an eraser.
        EXPECT_FALSE(kStyles[i].erases && kStyles[i].erasable);
        for (int j = 0; j < kStyleCount; ++j)
            if (kStyles[i].erases && !kStyles[j].erases) {
                EXPECT_LT(kStyles[i].pick, kStyles[j].pick);
            }
    }
    EXPECT_EQ(picks.size(), size_t(kStyleCount));
    EXPECT_EQ(*picks.begin(), 0);
    EXPECT_EQ(*picks.rbegin(), kStyleCount - 1);
    EXPECT_EQ(StyleAtPick(kStyleCount), -1);
}

// A drawing style has a message of its own, an erasing style none; no two rows share a name.
TEST(Styles, NamesAndMessagesAreEachStyleOwn)
{
    std::set<std::string> values, options;
    std::set<int> controls;
    for (int i = 0; i < kStyleCount; ++i) {
        SCOPED_TRACE(kStyles[i].value);
        values.insert(kStyles[i].value);
        options.insert(kStyles[i].option);
        controls.insert(kStyles[i].control);
        const UINT msg = kStyleRuns[i].message;
        EXPECT_EQ(msg == 0, kStyles[i].erases);
        if (msg != 0) {
            EXPECT_EQ(StyleOfMessage(msg), i);
        }
    }
    EXPECT_EQ(values.size(), size_t(kStyleCount));
    EXPECT_EQ(options.size(), size_t(kStyleCount));
    EXPECT_EQ(controls.size(), size_t(kStyleCount));
    EXPECT_EQ(StyleOfMessage(0), -1);
    EXPECT_EQ(StyleOfMessage(WM_SHOW_START), -1);
}

unsigned g_draws = 0;
int CountingRand()
{
    return int(g_draws++ * 2654435761u >> 8);
}

using StyleRunsTest = SaverFixture;

// A draw of the show gives the style it always gave: each pick's setting, flag and effect.
TEST_F(StyleRunsTest, EachPickRunsTheStyleItAlwaysRan)
{
    using Run = void (*)(CSaverWnd&);
    const struct Case {
        const char* value;
        BOOL CSaverWnd::* on;
        Run run;
    } picks[] = {
        {"EraseWipe", &CSaverWnd::m_bEraseWipe, [](CSaverWnd& w) { w.ShowWipe(TRUE); }},
        {"EraseSquares", &CSaverWnd::m_bEraseSquares, [](CSaverWnd& w) { w.ShowSquares(TRUE); }},
        {"EraseTriangles", &CSaverWnd::m_bEraseTriangles,
         [](CSaverWnd& w) { w.ShowTriangles(TRUE); }},
        {"DoTessell", &CSaverWnd::m_bDoTessell, [](CSaverWnd& w) { w.ShowTessell(); }},
        {"DoSquare", &CSaverWnd::m_bDoSquare, [](CSaverWnd& w) { w.ShowSquares(FALSE); }},
        {"DoPlanarSquare", &CSaverWnd::m_bDoPlanarSquare,
         [](CSaverWnd& w) { w.ShowPlanarSquares(); }},
        {"DoWipe", &CSaverWnd::m_bDoWipe, [](CSaverWnd& w) { w.ShowWipe(FALSE); }},
        {"DoTriangles", &CSaverWnd::m_bDoTriangles, [](CSaverWnd& w) { w.ShowTriangles(FALSE); }},
        {"DoPlanarTriangles", &CSaverWnd::m_bDoPlanarTriangles,
         [](CSaverWnd& w) { w.ShowPlanarTriangles(); }},
    };
    ASSERT_EQ(std::size(picks), size_t(kStyleCount));
    SetRandSource(CountingRand);
    for (int pick = 0; pick < kStyleCount; ++pick) {
        const Case& c = picks[pick];
        SCOPED_TRACE(c.value);
        const int row = StyleAtPick(pick);
        ASSERT_GE(row, 0);
        EXPECT_STREQ(kStyles[row].value, c.value);
        EXPECT_TRUE(kStyleRuns[row].on == c.on);
        // The row's effect makes the same steps, presentations and frame as the style's own.
        const auto outcome = [&](Run run) {
            auto wnd = MakeWindow(64, 48);
            SetPicture(*wnd, 21, 14, Colourful);
            if (kStyles[row].erases)
                std::memcpy(wnd->m_pWork, wnd->m_pImage, 21 * 14 * 3);
            wnd->m_nDelay = 0;
            wnd->m_nGranularity = 3;
            g_draws = 0;
            run(*wnd);
            return std::make_tuple(wnd->m_nPumpCalls, wnd->m_nPresentations,
                                   std::vector<unsigned char>(wnd->m_pWork,
                                                              wnd->m_pWork + 21 * 14 * 3));
        };
        EXPECT_EQ(outcome(kStyleRuns[row].run), outcome(c.run));
    }
}

struct Box {
    int top = 0, bottom = 0;
};

// Each style's check box in the configuration dialog: its text, and inside the group of its kind.
TEST(Styles, TheDialogTemplateHasACheckBoxForEachStyle)
{
    std::map<std::string, int> ids;
    const std::string idText = ReadSource("config/dialog_ids.h");
    for (const std::smatch& m : AllMatches(idText, std::regex(R"(#define (IDC_\w+) (\d+))")))
        ids[m[1]] = std::stoi(m[2]);

    const std::string dialog = Section(ReadSource("res/dialogs.rc"), "IDD_CONFIG DIALOG", "END");
    const std::regex group(R"(GROUPBOX\s+"(\w+) Styles", IDC_STATIC, \d+, (\d+), \d+, (\d+))");
    std::map<std::string, Box> groups;
    for (const std::smatch& m : AllMatches(dialog, group))
        groups[m[1]] = {std::stoi(m[2]), std::stoi(m[2]) + std::stoi(m[3])};
    ASSERT_EQ(groups.size(), 2u);

    const std::regex box(R"re(CONTROL\s+"([^"]*)", (IDC_\w+), )re"
                         R"re("Button", BS_AUTOCHECKBOX[^,]*, \d+, (\d+))re");
    std::map<int, std::pair<std::string, int>> boxes;   // control: text, top
    for (const std::smatch& m : AllMatches(dialog, box)) {
        ASSERT_EQ(ids.count(m[2]), 1u) << m[2];
        boxes[ids[m[2]]] = {m[1], std::stoi(m[3])};
    }
    EXPECT_EQ(boxes.size(), size_t(kStyleCount));
    for (const Style& s : kStyles) {
        SCOPED_TRACE(s.value);
        ASSERT_EQ(boxes.count(s.control), 1u);
        EXPECT_EQ(boxes[s.control].first, s.caption);
        const Box& in = groups[s.erases ? "Erasing" : "Drawing"];
        EXPECT_GT(boxes[s.control].second, in.top);
        EXPECT_LT(boxes[s.control].second, in.bottom);
    }
}

// XScreenSaver's settings page has a box for each style, which gives its option when unticked.
TEST(Styles, TheScreenSaverSettingsPageHasABoxForEachStyle)
{
    const std::string xml = ReadSource("platform/x11/vorlix.xml");
    const std::regex boolean(R"re(<boolean id="([^"]*)" _label="([^"]*)" arg-unset="([^"]*)"/>)re");
    std::map<std::string, std::pair<std::string, std::string>> boxes;   // id: label, argument
    for (const std::smatch& m : AllMatches(xml, boolean))
        boxes[m[1]] = {m[2], m[3]};
    EXPECT_EQ(boxes.size(), size_t(kStyleCount));
    for (const Style& s : kStyles) {
        SCOPED_TRACE(s.value);
        ASSERT_EQ(boxes.count(s.option), 1u);
        EXPECT_EQ(boxes[s.option].first, (s.erases ? "Erase with " : "") + std::string(s.caption));
        EXPECT_EQ(boxes[s.option].second, "-no-" + std::string(s.option));
    }
}

// The man page names each style's setting and both of its options, and no other style.
TEST(Styles, TheManPageNamesEachStyle)
{
    const std::string page = ReadSource("platform/x11/vorlix.6");
    const auto escaped = [](std::string text) {
        return std::regex_replace(text, std::regex("-"), R"(\-)");
    };
    std::set<std::string> offOptions;
    for (const std::smatch& m : AllMatches(page, std::regex(R"(\\-no\\-([a-z0-9\\-]+))")))
        offOptions.insert(std::regex_replace(m[1].str(), std::regex(R"(\\-)"), "-"));
    EXPECT_EQ(offOptions.size(), size_t(kStyleCount));
    for (const Style& s : kStyles) {
        SCOPED_TRACE(s.value);
        EXPECT_EQ(offOptions.count(s.option), 1u);
        EXPECT_NE(page.find(" \\-" + escaped(s.option) + " "), std::string::npos);
        EXPECT_TRUE(std::regex_search(page, std::regex(std::string("\\b") + s.value + "\\b")));
    }
}

}  // namespace
