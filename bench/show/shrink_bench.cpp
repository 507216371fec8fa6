// The shrink by averaging of a whole picture to the screen, against a copy of the picture made
// just before it in the same iteration: "copies" is the shrink's time over the copy's. Each size
// on the SSE2 path (vectors:0) and on AVX2 (vectors:2) where the processor has it.
//   build/native/shrink_bench [--benchmark_repetitions=N ...]
#include "image/area_shrink.h"
#include "platform/cpu_vectors.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

double Seconds(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// range: the picture's width and height, then the screen's picture's, then the vector level.
void BM_Shrink(benchmark::State& state)
{
    const int width = (int)state.range(0), height = (int)state.range(1);
    const int toWidth = (int)state.range(2), toHeight = (int)state.range(3);
    const auto level = (fw::Vectors)state.range(4);
    fw::LimitVectors(level);
    if (fw::VectorLevel() != level) {
        state.SkipWithError("the processor lacks this level");
        return;
    }
    std::vector<unsigned char> picture((size_t)width * height * 3), copy(picture.size());
    uint32_t noise = 1;
    for (unsigned char& b : picture) {
        noise = noise * 1664525u + 1013904223u;
        b = (unsigned char)(noise >> 24);
    }
    std::vector<unsigned char> out((size_t)toWidth * toHeight * 3);
    const fw::PixelRows rows = {picture.data(), width, height, (size_t)width * 3};
    double shrinking = 0, copying = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        std::memcpy(copy.data(), picture.data(), picture.size());
        benchmark::ClobberMemory();
        const auto t1 = std::chrono::steady_clock::now();
        if (!fw::ShrinkPart(rows, toWidth, toHeight, 0, 0, toWidth, toHeight, out.data(),
                            (size_t)toWidth * 3)) {
            state.SkipWithError("ShrinkPart refused");
            return;
        }
        benchmark::ClobberMemory();
        const auto t2 = std::chrono::steady_clock::now();
        copying += Seconds(t0, t1);
        shrinking += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t1, t2));
    }
    state.counters["copies"] = shrinking / copying;
    state.counters["copy_ms"] = 1000 * copying / (double)state.iterations();
    fw::LimitVectors(fw::Vectors::kAvx2);
}

}  // namespace

BENCHMARK(BM_Shrink)
    ->ArgsProduct({{6000}, {4000}, {3840}, {2160}, {0, 2}})
    ->ArgsProduct({{6000}, {4000}, {3240}, {2160}, {0, 2}})   // on a 2160-line screen
    ->ArgsProduct({{6000}, {4000}, {1620}, {1080}, {0, 2}})
    ->ArgsProduct({{1024}, {768}, {149}, {112}, {0, 2}})      // the preview
    // Sizes of no large common divisor: summed in general.
    ->ArgsProduct({{2560}, {1707}, {1619}, {1080}, {0, 2}})
    ->ArgsProduct({{1583}, {2495}, {649}, {1024}, {0, 2}})
    ->ArgNames({"", "", "", "", "vectors"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
