// The placement of a picture by the FitMode setting, made once per picture: a 1080 x 1920 phone
// picture on a 3840 x 2160 monitor, fitted (enlarged to 1215 x 2160) and filling (3840 x 6827),
// the enlargement and the new black work buffer together, beside the plain copy of the
// enlarged buffer for scale ("copies").
//   build/native/place_bench [--benchmark_repetitions=N ...]
#include "app/saver_app.h"
#include "config/settings.h"
#include "platform/headless/test_hooks.h"
#include "saver/full_screen_wnd.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace {

const int kWidth = 1080;
const int kHeight = 1920;

double Seconds(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// range(0): the FitMode.
void BM_PlacePicture(benchmark::State& state)
{
    fw::headless::Reset();
    CSaverApp app;
    app.SetRegistryKey(kRegistryKey);
    app.WriteProfileInt(app.m_strProfileName, "FitMode", (int)state.range(0));
    fw::headless::State().monitors = {{0, 0, 3840, 2160}};
    auto* wnd = new CFullScreenSaverWnd;
    wnd->CreateFullScreen();
    wnd->WaitForPicture();
    fw::headless::State().queue.clear();
    // A smooth picture with grain, as a photograph.
    std::vector<unsigned char> picture((size_t)kWidth * kHeight * 3);
    uint32_t noise = 1;
    for (size_t i = 0; i < picture.size(); ++i) {
        noise = noise * 1664525u + 1013904223u;
        const size_t pixel = i / 3;
        picture[i] = (unsigned char)(pixel % kWidth / 8 + pixel / kWidth / 16 + (noise >> 29));
    }
    double placing = 0, copying = 0;
    for (auto _ : state) {
        state.PauseTiming();
        delete[] wnd->m_pImage;
        delete[] wnd->m_pWork;
        wnd->m_pImage = new unsigned char[picture.size()];
        wnd->m_pWork = new unsigned char[picture.size()]();
        std::memcpy(wnd->m_pImage, picture.data(), picture.size());
        wnd->m_nWidth = kWidth;
        wnd->m_nHeight = kHeight;
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        wnd->PlacePicture();
        benchmark::ClobberMemory();
        const auto t1 = std::chrono::steady_clock::now();
        const size_t placed = (size_t)wnd->m_nWidth * wnd->m_nHeight * 3;
        std::vector<unsigned char> copy(placed);
        const auto t2 = std::chrono::steady_clock::now();
        std::memcpy(copy.data(), wnd->m_pImage, placed);
        benchmark::ClobberMemory();
        const auto t3 = std::chrono::steady_clock::now();
        placing += Seconds(t0, t1);
        copying += Seconds(t2, t3);
        state.SetIterationTime(Seconds(t0, t1));
    }
    state.counters["placed_width"] = wnd->m_nWidth;
    state.counters["placed_height"] = wnd->m_nHeight;
    state.counters["copies"] = placing / copying;
    wnd->DestroyWindow();
}

}  // namespace

BENCHMARK(BM_PlacePicture)
    ->ArgName("FitMode")
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
