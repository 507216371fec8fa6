// GIFRead against giflib, stb_image and Wuffs on the same files (read from the page cache),
// each producing 24-bit pixels, and against itself reading into memory already touched (its
// buffer given back after each read, as a folder's show does). Usage: gif_bench DIR [benchmark
// options]; bench/run makes DIR.
#include "image/gif_reader.h"
#include "platform/memory.h"

#include <benchmark/benchmark.h>
#include <gif_lib.h>
#include <stb/stb_image.h>
#include "wuffs_gif.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each iteration decodes the picture once, so the total is pixels times iterations, in millions,
// and kIsRate divides it by the measured time. A 1920 x 1080 file is 2.0736 Mpixel a read; at 10
// ms a read that gives about 207. Width becomes a double first, so the product is never formed in
// int.
void Report(benchmark::State& state, int width, int height)
{
    state.counters["Mpixel/s"] = benchmark::Counter(
        double(width) * height * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}

void ReadGif(benchmark::State& state, const std::string& path, bool giveBack)
{
    int width = 0;
    int height = 0;
    for (auto _ : state) {
        // A new reader for each pass, so its construction and destruction are timed along with the
        // read.
        CGifReader reader;
        std::unique_ptr<unsigned char[]> pixels(reader.GIFRead(path, &width, &height));
        if (!pixels) {
            // Returning here also passes over Report, so a failed read gives no rate.
            state.SkipWithError(reader.m_strError.c_str());
            return;
        }
        benchmark::DoNotOptimize(pixels.get());
        // release() takes the buffer from the unique_ptr, so it is not deleted as well. The size
        // is that of the 24-bit pixels: 6220800 bytes for 1920 x 1080.
        if (giveBack)
            fw::GiveBackBuffer(pixels.release(), size_t(width) * size_t(height) * 3);
    }
    Report(state, width, height);
}

void ReadWithGifRead(benchmark::State& state, const std::string& path)
{
    ReadGif(state, path, false);
}

void ReadWithGifReadTouched(benchmark::State& state, const std::string& path)
{
    ReadGif(state, path, true);
}

// giflib decodes to indices; the colour lookup into 24-bit pixels is part of the job.
void ReadWithGiflib(benchmark::State& state, const std::string& path)
{
    int width = 0;
    int height = 0;
    for (auto _ : state) {
        int error = 0;
        GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
        // The order matters: DGifSlurp needs an open file, and ImageCount is settled only once it
        // has read the whole file.
        if (gif == nullptr || DGifSlurp(gif) != GIF_OK || gif->ImageCount < 1) {
            state.SkipWithError("giflib failed");
            return;
        }
        const SavedImage& image = gif->SavedImages[0];
        // An image's own colour table goes before the file's global one; with neither, map is null
        // and the count below becomes 0.
        const ColorMapObject* map =
            image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        width = image.ImageDesc.Width;
        height = image.ImageDesc.Height;
        // The vector starts zeroed, so a pixel whose index lies beyond the colour table stays
        // black.
        std::vector<unsigned char> rgb(size_t(width) * height * 3);
        const int colours = map ? map->ColorCount : 0;
        for (size_t i = 0; i < size_t(width) * height; ++i) {
            const int index = image.RasterBits[i];
            if (index < colours) {
                rgb[i * 3] = map->Colors[index].Red;
                rgb[i * 3 + 1] = map->Colors[index].Green;
                rgb[i * 3 + 2] = map->Colors[index].Blue;
            }
        }
        benchmark::DoNotOptimize(rgb.data());
        DGifCloseFile(gif, &error);
    }
    Report(state, width, height);
}

void ReadWithStb(benchmark::State& state, const std::string& path)
{
    int width = 0;
    int height = 0;
    for (auto _ : state) {
        int channels = 0;
        // The final 3 asks for three bytes a pixel whatever the file holds; channels receives the
        // file's own count and is not used.
        unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
        if (pixels == nullptr) {
            state.SkipWithError("stb_image failed");
            return;
        }
        benchmark::DoNotOptimize(pixels);
        stbi_image_free(pixels);
    }
    Report(state, width, height);
}

void ReadWithWuffs(benchmark::State& state, const std::string& path)
{
    int width = 0;
    int height = 0;
    for (auto _ : state) {
        unsigned char* pixels = WuffsReadGif(path.c_str(), &width, &height);
        if (pixels == nullptr) {
            state.SkipWithError("Wuffs failed");
            return;
        }
        benchmark::DoNotOptimize(pixels);
        // The buffer is released with free, so WuffsReadGif has to return memory from malloc, not
        // from new.
        std::free(pixels);
    }
    Report(state, width, height);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: gif_bench DIR [benchmark options]\n");
        return 2;
    }
    const std::string dir = argv[1];
    const char* files[] = {"1920x1080-256.gif", "1920x1080-256-interlaced.gif",
                           "4000x3000-256.gif", "4000x3000-16.gif", "photo-1920x1080.gif",
                           "photo-3840x2160.gif", "cartoon-1920x1080.gif", "2-colour-1920x1080.gif",
                           "320x240.gif", "clear-codes.gif", "photo-6000x4000.gif",
                           "2-colour-6000x4000.gif"};
    using Reader = void (*)(benchmark::State&, const std::string&);
    // The names become the part after the slash in a benchmark's name, which a filter option can
    // select.
    const std::pair<const char*, Reader> readers[] = {
        {"GIFRead", ReadWithGifRead}, {"giflib", ReadWithGiflib}, {"stb_image", ReadWithStb},
        {"Wuffs", ReadWithWuffs}, {"touched", ReadWithGifReadTouched},
    };
    for (const char* file : files) {
        for (const auto& [name, reader] : readers) {
            // Twelve files by five readers make 60 benchmarks. The path after the reader is handed
            // on to it as its second argument.
            benchmark::RegisterBenchmark((std::string(file) + "/" + name).c_str(), reader,
                                         dir + "/" + file)
                ->Unit(benchmark::kMillisecond);
        }
    }
    // Drops DIR before the library parses the options: "gif_bench DIR --x" becomes "gif_bench
    // --x", with argc going from 3 to 2.
    argv[1] = argv[0];
    --argc;
    ++argv;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
