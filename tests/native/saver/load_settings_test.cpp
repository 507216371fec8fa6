/*
 * Checks what a newly constructed saver window holds in its settings fields, given what the
 * fixture's store contains. The constructor does the reading, so each test fills the store first
 * and inspects the fields straight after.
 */
#include "support/saver_fixture.h"

namespace {

using fw::headless::State;

using LoadSettingsTest = SaverFixture;

const char kSection[] = "Software\\Zerv Screen Savers\\vorlix\\vorlix";

TEST_F(LoadSettingsTest, EmptyStoreGivesTheDefaultsAndCreatesNothing)
{
    CSaverWnd wnd(FALSE);
    EXPECT_EQ(wnd.m_nDelay, 300);
    EXPECT_EQ(wnd.m_nGranularity, 50);
    EXPECT_EQ(wnd.m_strGifName, State().picturePlaces.sample);
    for (BOOL flag : {wnd.m_bDoTessell, wnd.m_bDoSquare, wnd.m_bDoPlanarSquare,
                      wnd.m_bDoPlanarTriangles, wnd.m_bDoTriangles, wnd.m_bDoWipe,
                      wnd.m_bEraseWipe, wnd.m_bEraseSquares, wnd.m_bEraseTriangles})
        EXPECT_EQ(flag, 1);
    // Loading must leave no trace: neither a key nor a default value is written back.
    EXPECT_TRUE(State().profileKeys.empty());
    EXPECT_TRUE(State().profile.empty());
}

// Set by an administrator: the user may read the key but not change it.
TEST_F(LoadSettingsTest, AKeyThatMayOnlyBeReadGivesItsValues)
{
    Store("Delay", 40);
    Store("DoWipe", 0);
    Store("GIFName", std::string("D:\\pictures\\a.gif"));
    State().readOnlyKeys = {kSection};
    CSaverWnd wnd(FALSE);
    EXPECT_EQ(wnd.m_nDelay, 40);
    EXPECT_EQ(wnd.m_bDoWipe, 0);
    // Never stored, so it keeps its default even though its neighbours were found.
    EXPECT_EQ(wnd.m_bDoSquare, 1);
    EXPECT_EQ(wnd.m_strGifName, "D:\\pictures\\a.gif");
}

// Nothing is clamped or normalised: -3 stays -3, and a flag stored as 5 stays 5, so comparing a
// flag with TRUE would miss it.
TEST_F(LoadSettingsTest, StoredValuesAreUsedUnchecked)
{
    Store("Delay", 70000);
    Store("Granularity", -3);
    Store("DoWipe", 5);
    Store("DoTessell", 0);
    Store("DoPlanarTriangles", 0);
    Store("EraseSquares", 0);
    // The two escaped bytes are one UTF-8 letter and must come back unchanged.
    Store("GIFName", std::string("/nowhere/b\xC3\xA4r.gif"));
    CSaverWnd wnd(FALSE);
    EXPECT_EQ(wnd.m_nDelay, 70000);
    EXPECT_EQ(wnd.m_nGranularity, -3);
    EXPECT_EQ(wnd.m_bDoWipe, 5);
    EXPECT_EQ(wnd.m_bDoTessell, 0);
    EXPECT_EQ(wnd.m_bDoPlanarTriangles, 0);
    EXPECT_EQ(wnd.m_bDoTriangles, 1);
    EXPECT_EQ(wnd.m_bEraseSquares, 0);
    EXPECT_EQ(wnd.m_strGifName, "/nowhere/b\xC3\xA4r.gif");
}

// A mismatch counts as missing, not converted: "fast" gives 300 rather than 0.
TEST_F(LoadSettingsTest, AValueOfTheWrongTypeGivesItsDefault)
{
    Store("Delay", std::string("fast"));
    Store("GIFName", 7);
    CSaverWnd wnd(FALSE);
    EXPECT_EQ(wnd.m_nDelay, 300);
    EXPECT_EQ(wnd.m_strGifName, State().picturePlaces.sample);
}

}  // namespace
