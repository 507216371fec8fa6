// Large buffers kept for reuse: a folder's show reads each picture into the memory of the one
// before the last, instead of fresh pages every time.
#include "memory.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace fw {

namespace {

constexpr size_t kLarge = size_t(4) << 20;   // below it, pages are few and plain new[] will do
constexpr size_t kKept = 2;                  // a picture's source and work buffer

struct Kept {
    std::unique_ptr<unsigned char[]> buffer;
    size_t bytes;
};

std::mutex g_lock;
std::vector<Kept> g_kept;   // the last given back at the end

}  // namespace

unsigned char* NewBuffer(size_t bytes)
{
    if (bytes >= kLarge) {
        std::lock_guard<std::mutex> hold(g_lock);
        // The smallest that is big enough. None: all go, so that the program never holds more
        // than it did without them.
        auto best = g_kept.end();
        for (auto k = g_kept.begin(); k != g_kept.end(); ++k)
            if (k->bytes >= bytes && (best == g_kept.end() || k->bytes < best->bytes))
                best = k;
        if (best != g_kept.end()) {
            unsigned char* buffer = best->buffer.release();
            g_kept.erase(best);
            return buffer;
        }
        g_kept.clear();
    }
    unsigned char* buffer = new (std::nothrow) unsigned char[bytes];
    if (buffer && bytes >= kLarge)
        AdviseHugePages(buffer, bytes);
    return buffer;
}

void GiveBackBuffer(unsigned char* buffer, size_t bytes)
{
    if (!buffer || bytes < kLarge) {
        delete[] buffer;
        return;
    }
    std::lock_guard<std::mutex> hold(g_lock);
    g_kept.push_back({std::unique_ptr<unsigned char[]>(buffer), bytes});
    if (g_kept.size() > kKept)
        g_kept.erase(g_kept.begin());
}

}  // namespace fw
