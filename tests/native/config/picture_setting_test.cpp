#include "config/config_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using namespace fw::headless;
namespace fs = std::filesystem;

const std::string kSample = TEST_DATA_DIR "/../../res/sample.gif";

// A placeholder, a pictures folder and the sample, each there or not as a case wants.
class PictureSettingTest : public ConfigFixture {
protected:
    PictureSettingTest()
    {
        fs::remove_all(root_);
        fs::create_directories(pictures_ + "/empty/deeper");
        Touch(pictures_ + "/notes.txt");   // not a picture
        Places();
    }
    ~PictureSettingTest() override { fs::remove_all(root_); }

    static void Touch(const std::string& path) { std::ofstream(path) << "x"; }

    // The places as the system would give them, after a fresh backend.
    void Places()
    {
        State().picturePlaces = {placeholder_, pictures_, kSample};
    }

    // What the show takes, and what the dialog shows in its path line and OK stores.
    std::string Shown()
    {
        CSaverWnd wnd(FALSE);
        wnd.WaitForPicture();
        return wnd.m_strGifName;
    }
    std::string PathLine(Step ending = Press(IDOK))
    {
        std::string line;
        Script({Inspect([&](const DialogRun& run) { line = run.controls.at(IDC_GIFNAME).text; }),
                ending});
        app_->RunConfiguration(nullptr);
        return line;
    }

    // One a test: ctest runs them side by side.
    const std::string root_ = testing::TempDir() + "picture-setting-" +
                              testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string placeholder_ = root_ + "/NEED_A_.GIF";
    const std::string pictures_ = root_ + "/Pictures";
};

// Nothing stored: the placeholder when it is there, else the pictures folder when it holds a
// picture (in any subfolder), else the sample.
TEST_F(PictureSettingTest, WithNothingStoredTheFirstPlaceThatIsThereIsTaken)
{
    struct Case {
        const char* name;
        bool placeholder;
        std::string picture;   // made in the pictures folder, when not empty
        std::string expected;
    } cases[] = {
        {"only the sample", false, "", kSample},
        {"a picture deep down", false, "empty/deeper/a.JPG", pictures_},
        {"a picture at the top", false, "b.gif", pictures_},
        {"the placeholder first", true, "b.gif", placeholder_},
        {"the placeholder alone", true, "", placeholder_},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Places();
        fs::remove(placeholder_);
        fs::remove(pictures_ + "/b.gif");
        fs::remove(pictures_ + "/empty/deeper/a.JPG");
        if (c.placeholder)
            Touch(placeholder_);
        if (!c.picture.empty())
            Touch(pictures_ + "/" + c.picture);
        EXPECT_EQ(Shown(), c.expected);
        EXPECT_EQ(PathLine(), c.expected);
        EXPECT_EQ(Describe(Stored()["GIFName"]), '"' + c.expected + '"') << "OK stores it";
    }
}

TEST_F(PictureSettingTest, AMissingPicturesFolderOrNoneGivesTheSample)
{
    for (const std::string& pictures : {root_ + "/nowhere", std::string()}) {
        Fresh();
        Places();
        State().picturePlaces.pictures = pictures;
        EXPECT_EQ(Shown(), kSample) << pictures;
    }
}

// The first showing shows the sample, and without a message.
TEST_F(PictureSettingTest, TheSampleIsShown)
{
    CSaverWnd wnd(FALSE);
    wnd.WaitForPicture();
    EXPECT_NE(wnd.m_pImage, nullptr);
    EXPECT_GT(wnd.m_nWidth, 0);
    EXPECT_EQ(wnd.m_strLoadError, "");
}

// Whatever is stored is taken, even what names nothing, and the places are not looked at.
TEST_F(PictureSettingTest, AStoredValueIsAlwaysUsedAsStored)
{
    Touch(placeholder_);
    Touch(pictures_ + "/b.gif");
    for (const std::string& stored : {std::string(), std::string("/nowhere/a.gif"), pictures_ + "/notes.txt"}) {
        SCOPED_TRACE(stored);
        Fresh();
        Places();
        Store("GIFName", stored);
        EXPECT_EQ(Shown(), stored);
        EXPECT_EQ(PathLine(), stored);
    }
}

// A value of another type is none: the first place is taken. A Cancel stores nothing.
TEST_F(PictureSettingTest, AValueOfTheWrongTypeCountsAsNoneAndCancelStoresNothing)
{
    Store("GIFName", 3);
    Touch(pictures_ + "/b.gif");
    EXPECT_EQ(Shown(), pictures_);
    EXPECT_EQ(PathLine(Press(IDCANCEL)), pictures_);
    EXPECT_EQ(Describe(Stored()["GIFName"]), "3");
}

// The show fills in the variables; the dialog shows and stores the path as it was written, so
// that it keeps following them.
TEST_F(PictureSettingTest, VariablesAreFilledInByTheShowAndKeptByTheDialog)
{
    setenv("VORLIX_TEST_ROOT", root_.c_str(), 1);
    struct Case {
        std::string stored, shown;
    } cases[] = {
        {"%VORLIX_TEST_ROOT%/Pictures", pictures_},
        {"%VORLIX_TEST_ROOT%%VORLIX_TEST_ROOT%", root_ + root_},
        {"%VORLIX_NOT_SET%/a.gif", "%VORLIX_NOT_SET%/a.gif"},
        {"100%/a.gif", "100%/a.gif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Fresh();
        Places();
        Store("GIFName", c.stored);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(PathLine(), c.stored);
        EXPECT_EQ(Describe(Stored()["GIFName"]), '"' + c.stored + '"');
    }
    unsetenv("VORLIX_TEST_ROOT");
}

}  // namespace
