// A folder's round kept from run to run: every picture once before any again over any number
// of runs, pictures added or removed between runs, and a kept round that is damaged.
#include "gif_fixture.h"

#include "image/picture_folder.h"
#include "platform/headless/test_hooks.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <gtest/gtest.h>

using namespace gif_fixture;
namespace fs = std::filesystem;

namespace {

using fw::headless::State;

// In a subfolder for every third, so that paths within the folder count, not names alone.
void AddPicture(const std::string& folder, int width)
{
    const std::string name = (width % 3 ? "/" : "/sub/") + std::to_string(width) + ".gif";
    const Bytes gif = SimpleGif(width, 2, {{0, 0, 0}, {90, 180, 40}}, std::vector<int>(width * 2, 1));
    std::ofstream(folder + name, std::ios::binary).write((const char*)gif.data(), gif.size());
}

void RemovePicture(const std::string& folder, int width)
{
    ASSERT_TRUE(fs::remove(folder + (width % 3 ? "/" : "/sub/") + std::to_string(width) + ".gif"));
}

// A fresh folder of pictures told by their widths, with no round kept for it.
std::string Folder(const std::string& name, int pictures)
{
    const std::string path = TempDir() + "/" + name;
    fs::remove_all(path);
    fs::create_directories(path + "/sub");
    for (int w = 1; w <= pictures; ++w)
        AddPicture(path, w);
    State().stateFiles.clear();
    return path;
}

// One run that shows count pictures. As in the show, the read after the last is made while
// the last is shown, and the run ends before its picture is.
std::vector<int> ShowRun(const std::string& folder, int count, unsigned seed)
{
    PictureFolder pictures(folder);
    std::vector<int> widths;
    for (int i = 0; i <= count; ++i) {
        const LoadedPicture picture = pictures.ReadNext(seed * 1000 + unsigned(i))->Take();
        EXPECT_EQ(picture.error, "");
        if (i < count)
            widths.push_back(picture.width);
    }
    return widths;
}

std::vector<int> Sorted(std::vector<int> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

std::vector<int> Widths(int from, int to)
{
    std::vector<int> widths;
    for (int w = from; w <= to; ++w)
        widths.push_back(w);
    return widths;
}

std::string WithoutThirdLine(const std::string& text)
{
    const size_t start = text.find('\n', text.find('\n') + 1) + 1;
    return text.substr(0, start) + text.substr(text.find('\n', start) + 1);
}

// The one state file the folder's round is kept in (an empty one when there is none).
std::string& KeptRound()
{
    auto& files = State().stateFiles;
    EXPECT_EQ(files.size(), 1u);
    return files.empty() ? files["none kept"] : files.begin()->second;
}

}  // namespace

// Runs of 3, 4, 5 and 2 showings over 7 pictures: two whole rounds, one ending where a run
// ends and one in the middle of a run, and never the same picture twice in a row.
TEST(FolderRoundTest, RoundsCarriedOverRunsShowEveryPictureOnce)
{
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const std::string f = Folder("rounds", 7);
        std::vector<int> shown;
        for (int count : {3, 4, 5, 2}) {
            const std::vector<int> run = ShowRun(f, count, seed + unsigned(count));
            shown.insert(shown.end(), run.begin(), run.end());
        }
        ASSERT_EQ(Sorted({shown.begin(), shown.begin() + 7}), Widths(1, 7));
        ASSERT_EQ(Sorted({shown.begin() + 7, shown.end()}), Widths(1, 7));
        for (size_t i = 1; i < shown.size(); ++i)
            ASSERT_NE(shown[i], shown[i - 1]) << "showing " << i;
    }
}

// A kept round that is not whole is no round: the run is the one a folder without one gets.
// The intact one, the control, gives the rest of its round.
TEST(FolderRoundTest, ADamagedKeptRoundStartsANewRound)
{
    const std::string f = Folder("damaged-round", 6);
    const std::vector<int> first = ShowRun(f, 4, 7);
    const std::string kept = KeptRound();
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"intact", kept},
        {"empty", ""},
        {"cut in a line", kept.substr(0, kept.size() - 30)},
        {"cut after a line", kept.substr(0, kept.rfind("end "))},
        {"a key line less", WithoutThirdLine(kept)},
        {"another version", "vorlix round 2" + kept.substr(kept.find('\n'))},
        {"a key not one", std::string(kept).replace(kept.rfind("end ") - 5, 1, "g")},
        {"garbage", std::string(5000, '\x9c')},
    };
    State().stateFiles.clear();
    const std::vector<int> fresh = ShowRun(f, 2, 11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeptRound() = c.text;
        const std::vector<int> run = ShowRun(f, 2, 11);
        if (c.text == kept) {
            std::vector<int> round = first;
            round.insert(round.end(), run.begin(), run.end());
            EXPECT_EQ(Sorted(round), Widths(1, 6));
        } else {
            EXPECT_EQ(run, fresh);
        }
    }
}

// Pictures added between runs join the round in progress; pictures removed are dropped from
// what is kept, so that it never holds more than the folder.
TEST(FolderRoundTest, PicturesAddedJoinTheRoundAndRemovedOnesAreDropped)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const std::string f = Folder("changing", 4);
        std::vector<int> round = ShowRun(f, 2, seed);
        AddPicture(f, 5);
        AddPicture(f, 6);
        const std::vector<int> second = ShowRun(f, 3, seed + 100);
        round.insert(round.end(), second.begin(), second.end());
        const std::vector<int> sorted = Sorted(round);
        ASSERT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
        const int left = 1 + 2 + 3 + 4 + 5 + 6 - std::accumulate(round.begin(), round.end(), 0);

        // Two that the round has shown go, and one comes: what is kept drops the two once the
        // folder is listed, and the round goes on with the one left and the one come.
        RemovePicture(f, second[0]);
        RemovePicture(f, second[1]);
        AddPicture(f, 7);
        const int third = ShowRun(f, 1, seed + 200)[0];
        EXPECT_TRUE(third == left || third == 7) << third;
        EXPECT_NE(KeptRound().find("\nend 4\n"), std::string::npos) << KeptRound();
        const std::vector<int> fourth = ShowRun(f, 2, seed + 300);
        EXPECT_EQ(third + fourth[0], left + 7);
        EXPECT_NE(fourth[1], fourth[0]);
    }
}
