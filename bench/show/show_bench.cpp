// A full run of each style on a 1920 x 1080 picture with no pause, against the cost of a whole
// presentation (rows that need no padding, and padded ones) and of a plain copy of the buffer.
// A style's time a presentation is given in copies of the frame ("copies": a copy that stays in
// the processor's cache, so it moves with what else runs) and in memory copies ("memory_copies":
// the frame's bytes at the rate of a copy of buffers far larger than the cache), both measured
// once, after the first style's run.
#include "app/saver_app.h"
#include "config/settings.h"
#include "platform/headless/test_hooks.h"
#include "saver/saver_wnd.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace {

const int kWidth = 1920;
const int kHeight = 1080;
const size_t kBytes = (size_t)kWidth * kHeight * 3;

// A fresh headless desktop with a full-screen window holding a smooth picture with some noise,
// so that the styles that follow colour borders have work of a realistic size. A noise of 64
// levels (grain 6 bits) gives Tessell runs of a row or two, as a detailed photograph does.
struct Show {
    explicit Show(int width = kWidth, int grain = 3, int height = kHeight)
    {
        fw::headless::Reset();
        app.SetRegistryKey(kRegistryKey);
        wnd = std::make_unique<CSaverWnd>(FALSE);
        RECT rect = {0, 0, kWidth, kHeight};
        wnd->Create(0, WS_POPUP | WS_VISIBLE, rect, nullptr, 0, nullptr);
        fw::headless::State().queue.clear();
        fw::headless::State().keepDibBits = false;
        const size_t bytes = (size_t)width * height * 3;
        delete[] wnd->m_pImage;
        delete[] wnd->m_pWork;
        wnd->m_pImage = new unsigned char[bytes];
        wnd->m_pWork = new unsigned char[bytes];
        wnd->m_nWidth = width;
        wnd->m_nHeight = height;
        uint32_t noise = 1;
        for (size_t i = 0; i < bytes; ++i) {
            noise = noise * 1664525u + 1013904223u;
            size_t pixel = i / 3;
            int x = (int)(pixel % width), y = (int)(pixel / width);
            const unsigned grainOf = noise >> (32 - grain);
            wnd->m_pImage[i] = (unsigned char)((x / 8 + y / 6 + (i % 3) * 80) + grainOf);
        }
        wnd->PlacePicture();
        wnd->m_nDelay = 0;
        wnd->m_nGranularity = kDefaultGranularity;
    }
    ~Show() { wnd->DestroyWindow(); }

    CSaverApp app;
    std::unique_ptr<CSaverWnd> wnd;
};

// Median seconds of a copy of bytes, over nine copies after one that touches the buffers.
double CopySeconds(size_t bytes)
{
    std::vector<unsigned char> from(bytes, 7), to(bytes, 0);
    std::vector<double> s;
    for (int i = 0; i < 10; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
        s.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(s.begin() + 1, s.end());
    return s[5];
}

// A frame's copy from the cache, and its bytes at the rate of a copy of 256 MB, measured once.
double CacheCopySeconds()
{
    static const double seconds = CopySeconds(kBytes);
    return seconds;
}

double MemoryCopySeconds()
{
    const size_t large = size_t(256) << 20;
    static const double seconds = CopySeconds(large) * (double)kBytes / (double)large;
    return seconds;
}

size_t Presentations()
{
    size_t n = 0;
    for (const auto& d : fw::headless::State().drawings)
        n += d.kind == fw::headless::Drawing::kWindowDC;
    return n;
}

// The frame's pixels that the drawings took from the buffer.
double DrawnPixels()
{
    double n = 0;
    for (const auto& d : fw::headless::State().drawings)
        if (d.kind == fw::headless::Drawing::kDib)
            n += (double)d.src.width * d.src.height;
    return n;
}

// Erasers start from the whole picture, the drawing styles from black, as the show runs them.
void RunStyle(benchmark::State& state, void (*run)(CSaverWnd&), bool erase, int grain = 3)
{
    Show show(kWidth, grain);
    CSaverWnd& w = *show.wnd;
    size_t presentations = 0;
    double drawn = 0, seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (erase)
            std::memcpy(w.m_pWork, w.m_pImage, kBytes);
        else
            std::memset(w.m_pWork, 0, kBytes);
        fw::headless::State().drawings.clear();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        run(w);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        presentations += Presentations();
        drawn += DrawnPixels();
    }
    state.counters["presentations"] =
        benchmark::Counter((double)presentations, benchmark::Counter::kAvgIterations);
    state.counters["per_presentation"] = benchmark::Counter(
        (double)presentations, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    const double perPresentation = presentations ? seconds / (double)presentations : 0;
    state.counters["copies"] = perPresentation / CacheCopySeconds();
    state.counters["memory_copies"] = perPresentation / MemoryCopySeconds();
    // How much of the frame a presentation draws, on average.
    state.counters["drawn_share"] =
        presentations ? drawn / presentations / ((double)kWidth * kHeight) : 0;
}

// One Tessell pass on the busy picture at block width range(0), with that pass's threshold: which
// passes hold a whole run. range(1) and range(2) are the picture's size.
void BM_TessellPass(benchmark::State& state)
{
    const int width = (int)state.range(1), height = (int)state.range(2);
    Show show(width, 6, height);
    CSaverWnd& w = *show.wnd;
    int threshold = 20;
    for (int b = width; b > state.range(0); b /= 2)
        --threshold;
    double seconds = 0;
    for (auto _ : state) {
        w.m_nBlockSize = (int)state.range(0);
        w.m_nThreshold = (uint8_t)threshold;
        const auto t0 = std::chrono::steady_clock::now();
        w.TessellPass();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    // In memory copies of this picture's frame.
    const double frames = (double)width * height * 3 / (double)kBytes;
    state.counters["memory_copies"] =
        seconds / (double)state.iterations() / (MemoryCopySeconds() * frames);
}

// A whole presentation, as the paint handler makes; range(0) is the picture's width.
void BM_PresentWhole(benchmark::State& state)
{
    Show show((int)state.range(0));
    CSaverWnd& w = *show.wnd;
    const size_t bytes = (size_t)w.m_nWidth * kHeight * 3;
    std::memcpy(w.m_pWork, w.m_pImage, bytes);
    w.ShowWork();   // the padded copy, when there is one, is made once
    for (auto _ : state) {
        w.m_changed.MarkAll();
        w.ShowWork();
        fw::headless::State().drawings.clear();
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)bytes);
}

void BM_PlainCopy(benchmark::State& state)
{
    std::vector<unsigned char> from(kBytes, 7), to(kBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)kBytes);
}

}  // namespace

BENCHMARK_CAPTURE(RunStyle, Tessell, [](CSaverWnd& w) { w.ShowTessell(); }, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunStyle, TessellBusy, [](CSaverWnd& w) { w.ShowTessell(); }, false, 6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunStyle, Squares, [](CSaverWnd& w) { w.ShowSquares(FALSE); }, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunStyle, PlanarSquares, [](CSaverWnd& w) { w.ShowPlanarSquares(); }, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunStyle, Wipe, [](CSaverWnd& w) { w.ShowWipe(FALSE); }, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunStyle, Triangles, [](CSaverWnd& w) { w.ShowTriangles(FALSE); }, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunStyle, PlanarTriangles, [](CSaverWnd& w) { w.ShowPlanarTriangles(); }, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunStyle, EraseWipe, [](CSaverWnd& w) { w.ShowWipe(TRUE); }, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunStyle, EraseSquares, [](CSaverWnd& w) { w.ShowSquares(TRUE); }, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunStyle, EraseTriangles, [](CSaverWnd& w) { w.ShowTriangles(TRUE); }, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TessellPass)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int block = kWidth; block > 1; block /= 2)   // the passes of a run
            b->Args({block, kWidth, kHeight});
    })
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
// A photograph's size, whose block columns are tall: chunks of few columns.
BENCHMARK(BM_TessellPass)
    ->Args({2, 6000, 4000})
    ->Args({5, 6000, 4000})
    ->Args({23, 6000, 4000})
    ->Args({187, 6000, 4000})
    ->Args({1500, 6000, 4000})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentWhole)->Arg(kWidth)->Arg(kWidth - 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
