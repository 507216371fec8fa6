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

// Median milliseconds of each draw, each waited for with a round trip. The draws take turns,
// so that what else runs on the machine weighs on them alike.
std::vector<double> MedianMs(int frames, const std::vector<std::function<void()>>& draws)
{
    std::vector<std::vector<double>> ms(draws.size());
    for (int i = 0; i < frames; ++i)
        for (size_t k = 0; k < draws.size(); ++k) {
            const auto t0 = std::chrono::steady_clock::now();
            draws[k]();
            XSync(fw::x11::X().dpy, False);
            ms[k].push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count());
        }
    std::vector<double> medians;
    for (std::vector<double>& m : ms) {
        std::sort(m.begin(), m.end());
        medians.push_back(m[m.size() / 2]);
    }
    return medians;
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
    auto* surface = reinterpret_cast<fw::x11::Surface*>(dc.m_hDC);
    if (!surface)
        return 1;
    // The put right after a whole frame, so that the image holds that frame.
    const std::vector<double> ms = MedianMs(
        frames, {[&] { fw::DrawDib(dc.m_hDC, whole, whole, frame.data(), width, height, stride); },
                 [&] { surface->Put(whole); },
                 [&] { fw::DrawDib(dc.m_hDC, half, whole, frame.data(), width, height, stride); }});
    const int looks = 10000000;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < looks; ++i)
        fw::MessageWaiting();
    const double look =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() / looks;
    std::printf("%dx%d, shared memory %s: whole frame %.2f ms, put of a ready image %.2f ms"
                " (whole / put %.2f), shrunk to half %.2f ms (median of %d); a look for messages"
                " %.1f ns\n",
                width, height, surface->shared ? "yes" : "no", ms[0], ms[1], ms[0] / ms[1], ms[2],
                frames, look);
    return 0;
}
