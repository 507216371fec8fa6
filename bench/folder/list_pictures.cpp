// Lists a folder of pictures as the show does and says how many it holds, how long the listing
// took and what the list costs beyond the paths themselves (heap bytes asked for, without the
// heap's own overhead); and how long the part listed before the run's first pick took, which
// the first showing waits for:  list_pictures.exe FOLDER
#include "image/picture_list.h"
#include "utf.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

// The bytes the program holds from the heap now, and at most: every allocation is counted.
size_t g_live = 0, g_peak = 0;

double Now()
{
    LARGE_INTEGER t, f;
    QueryPerformanceCounter(&t);
    QueryPerformanceFrequency(&f);
    return t.QuadPart * 1e3 / f.QuadPart;
}

}  // namespace

void* operator new(size_t size)
{
    size_t* p = static_cast<size_t*>(std::malloc(size + sizeof(size_t) * 2));
    if (!p)
        throw std::bad_alloc();
    p[0] = size;
    g_live += size;
    g_peak = std::max(g_peak, g_live);
    return p + 2;
}
void operator delete(void* q) noexcept
{
    if (!q)
        return;
    size_t* p = static_cast<size_t*>(q) - 2;
    g_live -= p[0];
    std::free(p);
}
void operator delete(void* q, size_t) noexcept
{
    operator delete(q);
}

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: list_pictures FOLDER\n");
        return 2;
    }
    const std::string folder = fw::Narrow(argv[1]);
    std::vector<std::string> pictures;
    const size_t before = g_live;
    g_peak = g_live;
    const double start = Now();
    if (!ListPictures(folder, pictures)) {
        std::fprintf(stderr, "cannot open %s\n", folder.c_str());
        return 1;
    }
    const double took = Now() - start;
    const size_t used = g_live - before, peak = g_peak - before;
    size_t pathBytes = 0;
    for (const std::string& p : pictures)
        pathBytes += p.size();
    const double n = pictures.empty() ? 1.0 : double(pictures.size());
    std::printf("%zu pictures listed in %.0f ms; the list takes %.1f MB (%.1f MB at most while "
                "it was made), %.0f bytes a picture beyond its path of %.0f bytes\n",
                pictures.size(), took, used / 1e6, peak / 1e6,
                (double(used) - double(pathBytes)) / n, double(pathBytes) / n);

    std::minstd_rand random(1);
    PictureWalk walk;
    const double firstStart = Now();
    walk.StartFirstPart(folder, random);
    std::printf("the first pick's part: %zu pictures in %.0f ms\n", walk.Pictures().size(),
                Now() - firstStart);
    return 0;
}
