#include "support/saver_fixture.h"

namespace {

using fw::headless::State;

using LoadSettingsTest = SaverFixture;

TEST_F(LoadSettingsTest, EmptyStoreGivesTheDefaultsAndCreatesOnlyKeys)
{
    CSaverWnd wnd(FALSE);
    EXPECT_EQ(wnd.m_nDelay, 300);
    EXPECT_EQ(wnd.m_nGranularity, 50);
    EXPECT_EQ(wnd.m_strGifName, "C:\\NEED_A_.GIF");
    for (BOOL flag : {wnd.m_bDoTessell, wnd.m_bDoSquare, wnd.m_bDoPlanarSquare,
                      wnd.m_bDoPlanarTriangles, wnd.m_bDoTriangles, wnd.m_bDoWipe,
                      wnd.m_bEraseWipe, wnd.m_bEraseSquares, wnd.m_bEraseTriangles})
        EXPECT_EQ(flag, 1);
    const std::string key = "Software\\Zerv Screen Savers\\vorlix\\vorlix";
    EXPECT_TRUE(State().profileKeys.count(key));
    EXPECT_TRUE(State().profile[key].empty());
}

TEST_F(LoadSettingsTest, StoredValuesAreUsedUnchecked)
{
    Store("Delay", 70000);
    Store("Granularity", -3);
    Store("DoWipe", 5);
    Store("DoTessell", 0);
    Store("DoPlanarTriangles", 0);
    Store("EraseSquares", 0);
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

TEST_F(LoadSettingsTest, AValueOfTheWrongTypeGivesItsDefault)
{
    Store("Delay", std::string("fast"));
    Store("GIFName", 7);
    CSaverWnd wnd(FALSE);
    EXPECT_EQ(wnd.m_nDelay, 300);
    EXPECT_EQ(wnd.m_strGifName, "C:\\NEED_A_.GIF");
}

}  // namespace
