// The system's cost of one presentation: a picture drawn at its own size (a plain copy) against
// one shrunk to the window (averaged), through the program's own drawing call, into a window on
// the screen. Run under Wine on an X display:
//   wine build/win64/bench/present/present_bench.exe [ITERATIONS]
#include "dc.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const int kScreenWidth = 1024;
const int kScreenHeight = 768;

struct Case {
    const char* name;
    int srcWidth, srcHeight;
    RECT dest;
};

// A picture with detail everywhere, so that no stretch can take a short cut over flat areas.
std::vector<unsigned char> Picture(int width, int height, int& stride)
{
    stride = ((width * 24 + 31) / 32) * 4;
    std::vector<unsigned char> bits((size_t)stride * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width * 3; ++x)
            bits[(size_t)y * stride + x] = (unsigned char)(x * 7 + y * 13);
    return bits;
}

double MillisecondsPerDraw(HDC hdc, const Case& c, int iterations)
{
    int stride = 0;
    std::vector<unsigned char> bits = Picture(c.srcWidth, c.srcHeight, stride);
    const RECT clip = {0, 0, kScreenWidth, kScreenHeight};
    fw::DrawDib(hdc, c.dest, clip, bits.data(), c.srcWidth, c.srcHeight, stride);   // warm up
    GdiFlush();
    LARGE_INTEGER freq, t0, t1;
    QueryPerformanceFrequency(&freq);
    QueryPerformanceCounter(&t0);
    for (int i = 0; i < iterations; ++i) {
        fw::DrawDib(hdc, c.dest, clip, bits.data(), c.srcWidth, c.srcHeight, stride);
        GdiFlush();
    }
    QueryPerformanceCounter(&t1);
    return 1000.0 * (double)(t1.QuadPart - t0.QuadPart) / (double)freq.QuadPart / iterations;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const int iterations = argc > 1 ? _wtoi(argv[1]) : 50;
    WNDCLASSW wc = {};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"PresentBench";
    RegisterClassW(&wc);
    HWND hwnd = CreateWindowExW(WS_EX_TOPMOST, L"PresentBench", L"", WS_POPUP | WS_VISIBLE, 0, 0,
                                kScreenWidth, kScreenHeight, nullptr, nullptr, wc.hInstance, nullptr);
    if (!hwnd || iterations < 1)
        return 1;
    HDC hdc = GetDC(hwnd);
    const Case cases[] = {
        {"full size 1024x768 -> 1024x768 (copy)", 1024, 768, {0, 0, 1024, 768}},
        {"shrunk 1536x1152 -> 1024x768 (averaged)", 1536, 1152, {0, 0, 1024, 768}},
        {"shrunk 1920x1080 -> 1365x768 (averaged, cut)", 1920, 1080, {-170, 0, 1195, 768}},
        {"preview 1024x768 -> 149x112 (averaged)", 1024, 768, {1, 0, 150, 112}},
    };
    for (const Case& c : cases)
        std::printf("%-48s %8.2f ms per presentation\n", c.name,
                    MillisecondsPerDraw(hdc, c, iterations));
    ReleaseDC(hwnd, hdc);
    DestroyWindow(hwnd);
    return 0;
}
