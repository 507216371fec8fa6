// Large buffers kept for reuse: a folder's show reads each picture into the memory of the one
// before the last, instead of fresh pages every time.
#include "memory.h"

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

struct KeptBuffers {
    std::mutex lock;
    std::vector<Kept> kept;   // the last given back at the end
};

// Never destroyed: a read dropped at the program's end may still be running on its thread.
KeptBuffers& Buffers()
{
    static KeptBuffers* buffers = new KeptBuffers;
    return *buffers;
}

}  // namespace

unsigned char* NewBuffer(size_t bytes)
{
    if (bytes >= kLarge) {
        KeptBuffers& b = Buffers();
        std::lock_guard<std::mutex> hold(b.lock);
        // The smallest that is big enough. None: all go, so that the program never holds more
        // than it did without them.
        auto best = b.kept.end();
        for (auto k = b.kept.begin(); k != b.kept.end(); ++k)
            if (k->bytes >= bytes && (best == b.kept.end() || k->bytes < best->bytes))
                best = k;
        if (best != b.kept.end()) {
            unsigned char* buffer = best->buffer.release();
            b.kept.erase(best);
            return buffer;
        }
        b.kept.clear();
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
    KeptBuffers& b = Buffers();
    std::lock_guard<std::mutex> hold(b.lock);
    b.kept.push_back({std::unique_ptr<unsigned char[]>(buffer), bytes});
    if (b.kept.size() > kKept)
        b.kept.erase(b.kept.begin());
}

}  // namespace fw
