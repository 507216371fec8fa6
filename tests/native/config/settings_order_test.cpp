/*
 * Checks the sequence in which settings are read and written, not their values. The backend logs
 * each access in a shared profile log; a test clears it right before the action, then compares it
 * with a list built by Prefixed. The position of Granularity differs between the lists, so they
 * cannot be shared.
 */
#include "config/config_fixture.h"

namespace {

using fw::headless::State;

// Builds entries in the form of the log, such as "read Delay", keeping the order of the names.
std::vector<std::string> Prefixed(const char* verb, const std::vector<const char*>& names)
{
    std::vector<std::string> out;
    for (const char* name : names)
        out.push_back(std::string(verb) + " " + name);
    return out;
}

using SettingsOrderTest = ConfigFixture;

TEST_F(SettingsOrderTest, TheWindowReadsTheTwelveValuesInItsOrderThenTheSize)
{
    State().profileLog.clear();
    CSaverWnd wnd(FALSE);
    EXPECT_EQ(State().profileLog,
              Prefixed("read", {"Delay", "DoTessell", "DoSquare", "DoPlanarSquare", "DoTriangles",
                                "DoPlanarTriangles", "DoWipe", "EraseWipe", "EraseSquares",
                                "EraseTriangles", "Granularity", "GIFName", "FitMode",
                                "MultiMonitor"}));
}

TEST_F(SettingsOrderTest, TheConfigurationRunReadsThenWritesInItsOrders)
{
    Script({fw::headless::Press(IDOK)});
    State().profileLog.clear();
    app_->RunConfiguration(nullptr);
    auto expected =
        Prefixed("read", {"Delay", "DoTessell", "DoSquare", "DoPlanarSquare", "DoTriangles",
                          "DoPlanarTriangles", "DoWipe", "Granularity", "EraseWipe", "EraseSquares",
                          "EraseTriangles", "GIFName", "FitMode"});
    auto writes =
        Prefixed("write", {"Delay", "DoTessell", "DoSquare", "DoPlanarSquare", "DoTriangles",
                           "DoPlanarTriangles", "DoWipe", "EraseWipe", "EraseSquares",
                           "EraseTriangles", "Granularity", "GIFName", "FitMode"});
    // One joined list also fixes that the reads come before the first write.
    expected.insert(expected.end(), writes.begin(), writes.end());
    EXPECT_EQ(State().profileLog, expected);
}

}  // namespace
