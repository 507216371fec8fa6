// A folder of pictures: what counts as a picture in it, the order they are shown in, the ones
// passed over, the messages when none can be shown, and when the show changes picture.
#include "gif_fixture.h"
#include "picture_fixture.h"
#include "support/saver_fixture.h"
#include "support/screen.h"

#include "image/picture_folder.h"
#include "image/picture_list.h"
#include "image/show_order.h"
#include "platform/system.h"
#include "saver/full_screen_wnd.h"
#include "saver/scheduler.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include <sys/stat.h>

using namespace gif_fixture;
namespace fs = std::filesystem;

namespace {

using fw::headless::Drawing;
using fw::headless::State;

// A fresh folder under the test's own directory.
std::string Folder(const std::string& name)
{
    const std::string path = TempDir() + "/" + name;
    fs::remove_all(path);
    fs::create_directories(path);
    return path;
}

void Write(const std::string& path, const Bytes& data)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary).write((const char*)data.data(), (std::streamsize)data.size());
}

// A picture whose size tells it from the others: width x 3, every pixel of one colour.
Bytes Gif(int width)
{
    return SimpleGif(width, 3, {{0, 0, 0}, {200, 100, 50}}, std::vector<int>((size_t)width * 3, 1));
}
Bytes Bmp(int width)
{
    return picture_fixture::Bmp24(width, 2, Bytes((size_t)width * 2 * 3, 0x60));
}

std::vector<std::string> Listed(const std::string& folder)
{
    std::vector<std::string> pictures;
    EXPECT_TRUE(ListPictures(folder, pictures));
    for (std::string& p : pictures)
        p = p.substr(folder.size() + 1);
    std::sort(pictures.begin(), pictures.end());
    return pictures;
}

// Only regular files count: a FIFO, whose open could wait for a writer for good, is passed over.
TEST(PictureListTest, PicturesAreFilesOfTheDialogsKindsInEveryFolderNotHidden)
{
    const std::string f = Folder("kinds");
    for (const char* name : {"a.gif", "b.JPG", "c.jpeg", "d.Png", "e.bmp", "f.tif", "g.TIFF",
                             "sub/h.gif", "sub/deeper/i.jpg", "2024.06.01.jpg", "notes.txt", "gif",
                             "j.gif.bak", "k.jpgx", ".hidden.gif", ".hidden/l.gif", "sub/.m.png"})
        Write(f + "/" + name, {1, 2, 3});
    fs::create_directories(f + "/folder.gif");   // a folder, whatever its name
    ASSERT_EQ(mkfifo((f + "/fifo.gif").c_str(), 0600), 0);
    EXPECT_EQ(Listed(f), (std::vector<std::string>{"2024.06.01.jpg", "a.gif", "b.JPG", "c.jpeg",
                                                   "d.Png", "e.bmp", "f.tif", "g.TIFF",
                                                   "sub/deeper/i.jpg", "sub/h.gif"}));
    std::vector<std::string> none;
    EXPECT_FALSE(ListPictures(f + "/missing", none));
    EXPECT_TRUE(none.empty());
}

// Links are followed, to folders outside the tree as well; a link back up the tree and a second
// link to the same folder lead to folders listed already, and the listing ends.
TEST(PictureListTest, LinksAreFollowedAndEachFolderListedOnce)
{
    const std::string f = Folder("loop");
    const std::string outside = Folder("loop-outside");
    Write(f + "/a.gif", {1});
    Write(f + "/sub/b.gif", {1});
    Write(outside + "/c.gif", {1});
    fs::create_directory_symlink(f, f + "/sub/back");
    fs::create_directory_symlink(f + "/sub", f + "/again");
    fs::create_directory_symlink(outside, f + "/out");
    const std::vector<std::string> listed = Listed(f);
    EXPECT_EQ(listed.size(), 3u);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "a.gif"), 1);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "out/c.gif"), 1);
}

// A walk stopped after a part goes on where it stopped, shuffled or not: in the end every
// picture is listed once.
TEST(PictureListTest, AWalkListedInPartsListsEveryPictureOnce)
{
    const std::string f = Folder("parts");
    for (const char* name : {"a.gif", "s1/b.gif", "s2/c.gif", "s2/s3/d.gif", "s4/e.gif"})
        Write(f + "/" + name, {1});
    std::minstd_rand random(5);
    for (std::minstd_rand* shuffle : {(std::minstd_rand*)nullptr, &random}) {
        PictureWalk walk;
        ASSERT_TRUE(walk.Start(f, shuffle));
        EXPECT_EQ(walk.Pictures(), (std::vector<std::string>{f + "/a.gif"}));
        EXPECT_FALSE(walk.Go(1, shuffle));   // one folder: others wait
        EXPECT_EQ(walk.Pictures().size(), 2u);
        EXPECT_TRUE(walk.Go(SIZE_MAX, shuffle));
        std::vector<std::string> all = walk.Pictures();
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, (std::vector<std::string>{f + "/a.gif", f + "/s1/b.gif", f + "/s2/c.gif",
                                                 f + "/s2/s3/d.gif", f + "/s4/e.gif"}));
    }
    PictureWalk missing;
    EXPECT_FALSE(missing.Start(f + "/missing"));
    EXPECT_TRUE(missing.Pictures().empty());
}

// The run's first picture over many runs, with a fixed sequence of seeds, in a lopsided tree:
// two pictures at the top beside a subfolder of eight and a deeper one of one. Each opens the
// run about as often (the chi-squared bound is its 99.9 % point for ten degrees of freedom).
TEST(PictureFolderTest, EveryPictureIsAsLikelyToOpenTheRun)
{
    const std::string f = Folder("lopsided");
    Write(f + "/a.gif", Gif(1));
    Write(f + "/b.gif", Gif(2));
    for (int w = 3; w <= 10; ++w)
        Write(f + "/sub/" + std::to_string(w) + ".gif", Gif(w));
    Write(f + "/sub/deep/11.gif", Gif(11));
    fs::create_directories(f + "/empty");
    Write(f + "/hidden-only/.h.gif", Gif(12));
    const int kPictures = 11, kRuns = 200 * kPictures;
    std::map<int, int> opened;
    std::mt19937 seeds(2026);
    for (int run = 0; run < kRuns; ++run) {
        State().stateFiles.clear();   // no round kept from the run before
        PictureFolder folder(f);
        opened[folder.ReadNext(unsigned(seeds()))->Take().width]++;
    }
    ASSERT_EQ(opened.size(), size_t(kPictures));
    const double expected = double(kRuns) / kPictures;
    double chiSquared = 0;
    for (const auto& [width, count] : opened) {
        EXPECT_TRUE(width >= 1 && width <= kPictures) << width;
        chiSquared += (count - expected) * (count - expected) / expected;
    }
    EXPECT_LT(chiSquared, 29.6);
}

// Each round shows every picture once; a round never starts with the picture shown last.
TEST(ShowOrderTest, EachPictureOnceARoundAndNeverTwiceInARow)
{
    std::minstd_rand random(2026);
    for (size_t n : {1, 2, 3, 7, 40}) {
        SCOPED_TRACE(testing::Message() << n << " pictures");
        std::vector<std::string> pictures;
        for (size_t i = 0; i < n; ++i)
            pictures.push_back("p" + std::to_string(i));
        std::sort(pictures.begin(), pictures.end());
        ShowOrder order;
        std::string last;
        std::set<std::vector<std::string>> orders;
        for (int round = 0; round < 60; ++round) {
            order.NewRound(pictures, last, random);
            std::vector<std::string> shown;
            while (!order.Finished()) {
                const std::string p = order.Next();
                ASSERT_TRUE(p != last || n == 1) << "twice in a row in round " << round;
                shown.push_back(p);
                last = p;
            }
            orders.insert(shown);
            std::sort(shown.begin(), shown.end());
            ASSERT_EQ(shown, pictures) << "round " << round;
        }
        EXPECT_EQ(orders.size() > 1, n > 2) << "the order changes from round to round";
        if (n == 3) {
            EXPECT_EQ(orders.size(), 6u) << "every order of three comes";
        }
    }

    // The picture shown last, put back behind the next one, and the last one, which cannot be.
    ShowOrder back;
    back.NewRound({"a", "b", "c"}, "", random);
    const std::string first = back.Next();
    EXPECT_TRUE(back.PutBack());
    const std::string second = back.Next();
    EXPECT_NE(second, first);
    EXPECT_EQ(back.Next(), first);
    back.Next();
    EXPECT_TRUE(back.Finished());
    EXPECT_FALSE(back.PutBack());
}

// Windows on a folder: the picture of each showing, told by its width.
class FolderShowTest : public SaverFixture {
protected:
    FolderShowTest() { SetSeedClock([] { return 1234u; }); }

    std::unique_ptr<CSaverWnd> Window(const std::string& folder)
    {
        Store("GIFName", folder);
        return MakeWindow(64, 48);
    }
    // The picture of each of as many enabled drawing picks, a style's run of some seconds
    // apart; the first keeps the first picture.
    static std::vector<int> Showings(CSaverWnd& wnd, int count)
    {
        std::vector<int> widths;
        for (int i = 0; i < count; ++i) {
            wnd.NextPicture();
            widths.push_back(wnd.m_nWidth);
            State().ticks += 3000;
        }
        return widths;
    }
};

TEST_F(FolderShowTest, EachReadablePictureOnceARoundTheOthersPassedOver)
{
    const std::string f = Folder("mixed");
    Write(f + "/one.gif", Gif(1));
    Write(f + "/two.bmp", Bmp(2));
    Write(f + "/sub/three.gif", Gif(3));
    Write(f + "/damaged.gif", {'G', 'I', 'F', '8', '9', 'a', 1});
    Write(f + "/text.jpg", {'h', 'e', 'l', 'l', 'o'});
    Write(f + "/empty.png", {});
    static unsigned seed;
    SetSeedClock([] { return seed; });
    for (seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        auto wnd = Window(f + "/");   // with its trailing separator
        EXPECT_EQ(wnd->m_strLoadError, "");
        const std::vector<int> widths = Showings(*wnd, 3 * 6);
        for (size_t round = 0; round < 6; ++round) {
            std::vector<int> seen(widths.begin() + 3 * round, widths.begin() + 3 * round + 3);
            std::sort(seen.begin(), seen.end());
            ASSERT_EQ(seen, (std::vector<int>{1, 2, 3})) << "round " << round;
        }
        for (size_t i = 1; i < widths.size(); ++i)
            ASSERT_NE(widths[i], widths[i - 1]) << "showing " << i;
    }
    EXPECT_TRUE(fw::headless::MessageBoxes().empty());
}

TEST_F(FolderShowTest, OnePictureIsShownEveryTime)
{
    const std::string f = Folder("single");
    Write(f + "/only.gif", Gif(5));
    Write(f + "/notes.txt", {'x'});
    auto wnd = Window(f);
    EXPECT_EQ(Showings(*wnd, 5), (std::vector<int>{5, 5, 5, 5, 5}));
}

TEST_F(FolderShowTest, WithNoPictureToShowTheFolderSaysWhy)
{
    const std::string empty = Folder("nothing");
    Write(empty + "/notes.txt", {'x'});
    Write(empty + "/.hidden.gif", Gif(2));
    const std::string damaged = Folder("damaged");
    Write(damaged + "/only.jpg", {'n', 'o'});
    struct Case {
        std::string folder, message;
    } cases[] = {
        {empty, "No pictures in " + empty + "."},
        {damaged, "Error, " + damaged + "/only.jpg is not a picture that can be read.\n"
                  "The stand-in reads only uncompressed 24-bit BMP."},
        {empty + "/gone", "Cant open GIF :\n" + empty + "/gone"},   // no folder: a missing file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        auto wnd = Window(c.folder);
        EXPECT_EQ(wnd->m_pWork, nullptr);
        EXPECT_EQ(wnd->m_strLoadError, c.message);
        EXPECT_TRUE(fw::headless::MessageBoxes().empty());
    }
}

// Without a picture to draw, the show picks many times a second: a folder that gave nothing is
// read again only a second after that read.
TEST(PictureFolderTest, AFolderThatGaveNothingIsReadAgainASecondLater)
{
    const std::string empty = Folder("nothing-yet");
    PictureFolder folder(empty);
    EXPECT_EQ(folder.ReadNext(1)->Take().error, "No pictures in " + empty + ".");
    Write(empty + "/a.gif", Gif(3));
    State().ticks += 999;
    EXPECT_EQ(folder.ReadNext(2)->Take().error, "No pictures in " + empty + ".") << "read again";
    State().ticks += 1;
    EXPECT_EQ(folder.ReadNext(3)->Take().width, 3);
}

// A folder reached by two names: its picture is one picture, shown once a round and never
// twice in a row, whichever name the first pick and the listings reach it by.
TEST_F(FolderShowTest, APictureReachedByTwoNamesIsOnePicture)
{
    const std::string f = Folder("two-names");
    Write(f + "/c.gif", Gif(1));
    Write(f + "/sub/b.gif", Gif(2));
    fs::create_directory_symlink(f + "/sub", f + "/again");
    static unsigned seed;
    SetSeedClock([] { return seed; });
    for (seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        auto wnd = Window(f);
        const std::vector<int> widths = Showings(*wnd, 6);
        for (size_t i = 1; i < widths.size(); ++i)
            ASSERT_NE(widths[i], widths[i - 1]) << "showing " << i;
    }
}

// A folder that is gone or emptied for a while (a share or a drive that drops out): the picture
// shown stays, with no message, and the folder is read again at the drawing picks until its
// pictures are back.
TEST_F(FolderShowTest, AFolderGoneOrEmptiedForAWhileJoinsAgain)
{
    const std::string f = Folder("away");
    const std::string elsewhere = TempDir() + "/away-elsewhere";
    struct Case {
        const char* what;
        void (*leave)(const std::string& folder, const std::string& elsewhere);
        void (*comeBack)(const std::string& folder, const std::string& elsewhere);
    } cases[] = {
        {"gone", [](const std::string& d, const std::string& e) { fs::rename(d, e); },
         [](const std::string& d, const std::string& e) { fs::rename(e, d); }},
        {"emptied",
         [](const std::string& d, const std::string&) {
             fs::remove(d + "/a.gif");
             fs::remove(d + "/b.gif");
         },
         [](const std::string&, const std::string&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(elsewhere);
        Folder("away");
        Write(f + "/a.gif", Gif(1));
        Write(f + "/b.gif", Gif(2));
        auto wnd = Window(f);
        Showings(*wnd, 2);
        c.leave(f, elsewhere);
        const std::vector<int> away = Showings(*wnd, 4);   // the first was read before it went
        EXPECT_EQ(away, std::vector<int>(4, away[0]));
        EXPECT_NE(wnd->m_pWork, nullptr);
        EXPECT_EQ(wnd->m_strLoadError, "");
        c.comeBack(f, elsewhere);
        Write(f + "/c.gif", Gif(5));
        Write(f + "/d.gif", Gif(6));
        // The read made while it was away found nothing; the next one finds the pictures.
        const std::vector<int> back = Showings(*wnd, 4);
        EXPECT_EQ(back[0], away[0]);
        EXPECT_NE(back[1], away[0]);
        const auto shown = [&back](int width) { return std::count(back.begin(), back.end(), width); };
        EXPECT_GT(shown(5) + shown(6), 0) << "the new pictures are shown";
    }
}

// A folder empty from the start says so until a picture comes.
TEST_F(FolderShowTest, AFolderEmptyAtFirstSaysSoUntilAPictureComes)
{
    const std::string empty = Folder("empty-at-first");
    auto wnd = Window(empty);
    EXPECT_EQ(wnd->m_strLoadError, "No pictures in " + empty + ".");
    Showings(*wnd, 3);
    EXPECT_EQ(wnd->m_pWork, nullptr);
    EXPECT_EQ(wnd->m_strLoadError, "No pictures in " + empty + ".");
    Write(empty + "/a.gif", Gif(3));
    for (int pick = 0; pick < 3 && !wnd->m_pWork; ++pick)
        Showings(*wnd, 1);
    EXPECT_EQ(wnd->m_nWidth, 3);
    EXPECT_EQ(wnd->m_strLoadError, "");
    // The message drawn before lies outside the picture: the first presentation blackens it.
    State().drawings.clear();
    wnd->ShowWork();
    ASSERT_GE(State().drawings.size(), 2u);
    const Drawing& first = State().drawings[1];   // after the window's context is taken
    EXPECT_EQ(first.kind, Drawing::kFillBlack);
    EXPECT_EQ(first.rect.right, 64);
    EXPECT_EQ(first.rect.bottom, 48);
}

// Once the pictures are gone, the one shown stays; a picture removed before its turn is passed
// over.
TEST_F(FolderShowTest, PicturesRemovedMeanwhileArePassedOver)
{
    const std::string f = Folder("going");
    Write(f + "/a.gif", Gif(1));
    Write(f + "/b.gif", Gif(2));
    Write(f + "/c.gif", Gif(3));
    auto wnd = Window(f);
    const int first = wnd->m_nWidth;
    for (int w = 1; w <= 3; ++w)
        if (w != first)
            fs::remove(f + "/" + std::string(1, char('a' + w - 1)) + ".gif");
    const std::vector<int> widths = Showings(*wnd, 5);
    // The read made ahead of the removal still shows; the other is passed over, and then only
    // the first picture is left.
    EXPECT_EQ(widths[0], first);
    EXPECT_NE(widths[1], first);
    EXPECT_EQ(widths[2], first);
    EXPECT_EQ(widths[4], first);
    EXPECT_EQ(wnd->m_strLoadError, "");
}

// The change of picture comes only at the pick of an enabled drawing style, never at an
// eraser's or a disabled style's, and the single-effect messages never change it.
TEST_F(FolderShowTest, ThePictureChangesOnlyAtEnabledDrawingPicks)
{
    const std::string f = Folder("picks");
    for (int w = 1; w <= 4; ++w)
        Write(f + "/" + std::to_string(w) + ".gif", Gif(w));
    static std::vector<std::pair<int, int>> picks;   // pick, and the width the pick found
    picks.clear();
    SetPickWatcher([](CSaverWnd& wnd, int pick, int) {
        picks.emplace_back(pick, wnd.m_nWidth);
        if (picks.size() == 200)
            wnd.m_bStop = TRUE;
    });
    auto wnd = Window(f);
    const unsigned styles = 0x0B7;   // the erasers, Squares, 3 Color Squares, Triangles
    SetStyles(*wnd, styles);
    wnd->m_nDelay = 0;
    wnd->m_nGranularity = 1000;
    // Each pick's width as the next pick finds it.
    fw::SendMessageTo(wnd->m_hWnd, WM_SHOW_START, 0, 0);
    SetPickWatcher(nullptr);
    int drawingPicks = 0, changes = 0;
    for (size_t i = 0; i + 1 < picks.size(); ++i) {
        const int pick = picks[i].first;
        const bool enabledDrawing = pick >= 3 && ((styles >> pick) & 1);
        const bool changed = picks[i + 1].second != picks[i].second;
        if (!enabledDrawing) {
            EXPECT_FALSE(changed) << "pick " << i << " (" << pick << ") changed the picture";
            continue;
        }
        changes += changed;
        if (drawingPicks++ > 0) {
            EXPECT_TRUE(changed) << "drawing pick " << i << " kept the picture";
        }
    }
    EXPECT_GT(drawingPicks, 20);
    EXPECT_EQ(changes, drawingPicks - 1);   // the first showing has the first picture

    const int width = wnd->m_nWidth;
    wnd->m_bStop = FALSE;
    for (UINT msg : {WM_SHOW_SQUARES, WM_SHOW_PLANARSQUARES, WM_SHOW_WIPE, WM_SHOW_TESSELL,
                     WM_SHOW_PLANARTRIANGLES}) {
        fw::SendMessageTo(wnd->m_hWnd, msg, 0, 0);
        EXPECT_EQ(wnd->m_nWidth, width) << "message " << msg;
    }
}

// The next picture is still being read when the show needs it: the show waits, letting
// messages through, and a key ends the run at once, without waiting for the read.
TEST_F(FolderShowTest, AKeyEndsTheRunWhileTheNextPictureIsRead)
{
    const std::string f = Folder("slow");
    Write(f + "/a.gif", Gif(1));
    Write(f + "/b.gif", Gif(2));
    Store("GIFName", f);
    app_->m_args = {"vorlix.scr", "/s"};
    ASSERT_TRUE(app_->InitInstance());
    CSaverWnd* wnd = static_cast<CSaverWnd*>(app_->m_pMainWnd);
    const HWND hwnd = wnd->m_hWnd;
    SetStyles(*wnd, 0x010);   // Squares only
    wnd->m_nDelay = 0;
    State().holdJobs = true;   // the first picture is read; the read of the next one is held
    static int squares;
    squares = 0;
    SetPickWatcher([](CSaverWnd&, int pick, int) { squares += pick == 4; });
    State().onWait = [hwnd](DWORD ms) {
        State().ticks += ms;
        if (squares == 2)   // the second showing waits for its picture
            State().queue.push_back({hwnd, WM_KEYDOWN, 'A', 0});
    };
    while (app_->PumpMessage()) {
    }
    SetPickWatcher(nullptr);
    EXPECT_EQ(app_->m_nExitCode, 0);
    EXPECT_FALSE(fw::IsWindowHandle(hwnd));
    EXPECT_EQ(squares, 2);
    EXPECT_EQ(State().heldJobs.size(), 1u) << "the end did not wait for the read";
    fw::headless::RunHeldJobs();
}

// Pictures of other sizes, one after another, on two monitors: after every presentation the
// screen is the whole frame at its own place, black around it.
TEST_F(FolderShowTest, EachPictureIsPlacedByItsOwnSize)
{
    const std::string f = Folder("sizes");
    Write(f + "/wide.bmp", picture_fixture::Bmp24(90, 20, Bytes(90 * 20 * 3, 0x90)));
    Write(f + "/small.gif", Gif(7));
    Write(f + "/tall.bmp", picture_fixture::Bmp24(30, 80, Bytes(30 * 80 * 3, 0x50)));
    Store("GIFName", f);
    State().monitors = {{0, 0, 64, 48}, {64, 0, 112, 36}};
    auto* wnd = new CFullScreenSaverWnd;
    ASSERT_TRUE(wnd->CreateFullScreen());
    State().queue.clear();
    SetStyles(*wnd, 0x040);   // Wipe only
    wnd->m_nDelay = 0;
    wnd->m_nGranularity = 3;
    static int picks;
    picks = 0;
    SetPickWatcher([](CSaverWnd& w, int, int) { w.m_bStop = ++picks > 60; });
    const RECT client = wnd->GetClientRect();
    ::Screen screen(client.right, client.bottom);
    size_t applied = 0;
    std::set<int> widths;
    State().onWindowDCReleased = [&] {
        for (; applied < State().drawings.size(); ++applied)
            screen.Apply(State().drawings[applied]);
        widths.insert(wnd->m_nWidth);
        if (screen.pixels !=
            WholePresentation(*wnd, client.right, client.bottom, wnd->PresentAreas()).pixels) {
            ADD_FAILURE() << "the screen differs with the " << wnd->m_nWidth << " wide picture";
            wnd->m_bStop = TRUE;
        }
    };
    fw::SendMessageTo(wnd->m_hWnd, WM_SHOW_START, 0, 0);
    State().onWindowDCReleased = nullptr;
    SetPickWatcher(nullptr);
    EXPECT_EQ(widths, (std::set<int>{7, 30, 90}));
    wnd->DestroyWindow();
}

}  // namespace
