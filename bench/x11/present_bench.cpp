// One presentation on X: a whole frame drawn into a full-screen window of the X11 backend and
// waited for until the server has it on the screen, at full size and shrunk to half, beside the
// put of an image already in the server's form (the floor of a presentation). Run it on
// a server with and without the shared-memory extension (bench/x11/present.sh does both). And
// the cost of the look for messages that every effect step makes.
//   build/linux/present_bench [FRAMES] [WIDTH HEIGHT]
#include "dc.h"
#include "monitors.h"
#include "surface_x11.h"
#include "system.h"
#include "wnd.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

class BenchWnd : public fw::Wnd {};

// Median milliseconds of the draws, each waited for with a round trip.
double MedianMs(int frames, const std::function<void()>& draw)
{
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        draw();
        XSync(fw::x11::X().dpy, False);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    const int frames = argc > 1 ? std::atoi(argv[1]) : 100;
    if (!fw::x11::Connect(nullptr) || frames < 1) {
        std::fprintf(stderr, "present_bench: no display, or no frames\n");
        return 1;
    }
    const RECT screen = fw::VirtualScreenRect();
    const int width = argc > 3 ? std::atoi(argv[2]) : screen.right;
    const int height = argc > 3 ? std::atoi(argv[3]) : screen.bottom;
    BenchWnd wnd;
    const std::string cls = fw::Wnd::RegisterWindowClass(0, 0);
    if (width < 2 || height < 2 || !wnd.CreateEx(0, cls, WS_POPUP | WS_VISIBLE, {0, 0, width, height}, nullptr))
        return 1;
    const int stride = (width * 3 + 3) & ~3;
    std::vector<unsigned char> frame(size_t(stride) * size_t(height));
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = static_cast<unsigned char>(i * 2654435761u >> 24);
    fw::WindowDC dc(wnd);
    const RECT whole = {0, 0, width, height};
    const RECT half = {width / 4, height / 4, width / 4 + width / 2, height / 4 + height / 2};
    const double copy = MedianMs(frames, [&] {
        fw::DrawDib(dc.m_hDC, whole, whole, frame.data(), width, height, stride);
    });
    const double shrink = MedianMs(frames, [&] {
        fw::DrawDib(dc.m_hDC, half, whole, frame.data(), width, height, stride);
    });
    auto* surface = reinterpret_cast<fw::x11::Surface*>(dc.m_hDC);
    if (!surface)
        return 1;
    fw::DrawDib(dc.m_hDC, whole, whole, frame.data(), width, height, stride);
    const double put = MedianMs(frames, [&] { surface->Put(whole); });
    const int looks = 10000000;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < looks; ++i)
        fw::MessageWaiting();
    const double look =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() / looks;
    std::printf("%dx%d, shared memory %s: whole frame %.2f ms, put of a ready image %.2f ms"
                " (whole / put %.2f), shrunk to half %.2f ms (median of %d); a look for messages"
                " %.1f ns\n",
                width, height, surface->shared ? "yes" : "no", copy, put, copy / put,
                shrink, frames, look);
    return 0;
}
