// A folder's round kept on disk, as the Linux program keeps it: the state of a round that has
// shown every picture of a folder of many, its size, the time of one save (made on the read
// thread at every change of picture) and of the load at the start of a run. The state goes to
// a folder of the bench's own, never the user's.
//   build/linux/round_bench [PICTURES] [REPEATS]
#include "image/folder_round.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

double MedianMs(int repeats, const std::function<void()>& work)
{
    std::vector<double> ms;
    for (int i = 0; i < repeats; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        work();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    const int pictures = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int repeats = argc > 2 ? std::atoi(argv[2]) : 21;
    char state[] = "/tmp/round_bench.XXXXXX";
    if (!mkdtemp(state) || setenv("XDG_STATE_HOME", state, 1) != 0)
        return 1;
    const std::string folder = "/photos/a folder of many";
    std::vector<std::string> paths;
    for (int i = 0; i < pictures; ++i)
        paths.push_back(folder + "/" + std::to_string(2000 + i % 25) + "/IMG_" + std::to_string(i) + ".jpg");

    FolderRound round;
    round.Load(folder);
    for (const std::string& path : paths)
        round.MarkShown(path);
    bool saved = true;
    const double saveMs = MedianMs(repeats, [&] { saved = saved && round.Save(); });
    FolderRound loaded;
    const double loadMs = MedianMs(repeats, [&] { loaded.Load(folder); });
    const size_t bytes = round.Text().size();
    const bool same = loaded.Unshown(paths).empty();
    std::printf("%d pictures: state %.2f MB (%.1f bytes a picture), save %.2f ms, load %.2f ms%s\n",
                pictures, bytes / 1e6, double(bytes) / pictures, saveMs, loadMs,
                saved && same ? "" : "  FAILED: not saved and loaded whole");
    std::filesystem::remove_all(state);
    return saved && same ? 0 : 1;
}
