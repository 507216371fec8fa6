// Shared by the native tests: a fresh headless backend with the program's application object,
// and saver windows with a picture put straight into their buffers.
#pragma once
#include "app/saver_app.h"
#include "config/settings.h"
#include "platform/headless/test_hooks.h"
#include "saver/full_screen_wnd.h"
#include "saver/random.h"
#include "saver/saver_wnd.h"
#include "saver/style_runs.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class SaverFixture : public ::testing::Test {
protected:
    SaverFixture()
    {
        fw::headless::Reset();
        app_ = std::make_unique<CSaverApp>();
        app_->SetRegistryKey(kRegistryKey);
    }
    ~SaverFixture() override
    {
        SetRandSource(nullptr);
        SetSeedClock(nullptr);
    }

    // Stores a setting where the program reads it.
    void Store(const char* name, int value) { app_->WriteProfileInt(app_->m_strProfileName, name, value); }
    void Store(const char* name, const std::string& value)
    {
        app_->WriteProfileString(app_->m_strProfileName, name, value);
    }

    // Replaces the window's buffers with a width x height picture; pixel(x, y) gives b | g<<8 | r<<16
    // for buffer row y (row 0 at the bottom). The work buffer starts black.
    template <typename PixelFn>
    static void SetPicture(CSaverWnd& wnd, int width, int height, PixelFn pixel)
    {
        wnd.WaitForPicture();   // a read taken later would replace the picture
        delete[] wnd.m_pImage;
        delete[] wnd.m_pWork;
        size_t size = (size_t)width * height * 3;
        wnd.m_pImage = new unsigned char[size];
        wnd.m_pWork = new unsigned char[size];
        std::memset(wnd.m_pWork, 0, size);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                uint32_t c = pixel(x, y);
                unsigned char* p = wnd.m_pImage + ((size_t)y * width + x) * 3;
                p[0] = c & 0xFF;
                p[1] = (c >> 8) & 0xFF;
                p[2] = (c >> 16) & 0xFF;
            }
        wnd.m_nWidth = width;
        wnd.m_nHeight = height;
        wnd.PlacePicture();
    }

    // A window object that the test owns (no self-deletion), created as a top-level window of
    // the given client size, with its picture read and taken as the show takes it; its posted
    // WM_SHOW_START and the read's wake are taken off the queue. The default path names no
    // file; the window keeps no message about it, as it stands for a window whose picture the
    // test puts in place.
    std::unique_ptr<CSaverWnd> MakeWindow(int clientWidth = 640, int clientHeight = 480)
    {
        auto wnd = std::make_unique<CSaverWnd>(FALSE);
        RECT rect = {0, 0, clientWidth, clientHeight};
        EXPECT_TRUE(wnd->Create(0, WS_POPUP | WS_VISIBLE, rect, nullptr, 0, nullptr));
        wnd->WaitForPicture();
        if (wnd->m_strGifName == fw::headless::State().picturePlaces.sample)
            wnd->m_strLoadError.clear();
        fw::headless::State().queue.clear();
        return wnd;
    }

    // A full-screen window on the given monitors, its picture taken and its queue and drawings
    // emptied; it deletes itself when destroyed.
    CFullScreenSaverWnd* StartFullScreen(const std::vector<RECT>& monitors)
    {
        fw::headless::State().monitors = monitors;
        auto* wnd = new CFullScreenSaverWnd;
        EXPECT_TRUE(wnd->CreateFullScreen());
        wnd->WaitForPicture();
        fw::headless::State().queue.clear();
        fw::headless::State().drawings.clear();
        return wnd;
    }

    std::unique_ptr<CSaverApp> app_;
};

// Sets each style's flag from bit i of the flags, in pick order: erasing Wipe, Squares,
// Triangles, then the six drawing styles.
inline void SetStyles(CSaverWnd& wnd, unsigned flagBits)
{
    for (int pick = 0; pick < kStyleCount; ++pick)
        wnd.*kStyleRuns[StyleAtPick(pick)].on = (flagBits >> pick) & 1;
}

// Every byte non-zero and different across channels, so a byte copied to the wrong place shows.
inline uint32_t Colourful(int x, int y)
{
    uint32_t b = 1 + (x * 7 + y * 3) % 200, g = 2 + (x * 5 + y * 11) % 200,
             r = 3 + (x * 13 + y) % 200;
    return b | g << 8 | r << 16;
}

// Flat blocks of 8 x 8 pixels, so that the squares styles fill whole tiles at once.
inline uint32_t Blocks(int x, int y)
{
    return Colourful(x / 8, y / 8);
}

// How many presentations were made: each takes a context of the window, and draws only what
// changed, which may be nothing.
inline int Presentations()
{
    int n = 0;
    for (const fw::headless::Drawing& d : fw::headless::State().drawings)
        n += d.kind == fw::headless::Drawing::kWindowDC;
    return n;
}

// What was drawn, without the contexts taken.
inline std::vector<fw::headless::Drawing> Drawn()
{
    std::vector<fw::headless::Drawing> drawn;
    for (const fw::headless::Drawing& d : fw::headless::State().drawings)
        if (d.kind != fw::headless::Drawing::kWindowDC)
            drawn.push_back(d);
    return drawn;
}

// The drawings of one kind, in the order made.
inline std::vector<fw::headless::Drawing> DrawingsOf(fw::headless::Drawing::Kind kind)
{
    std::vector<fw::headless::Drawing> drawn;
    for (const fw::headless::Drawing& d : fw::headless::State().drawings)
        if (d.kind == kind)
            drawn.push_back(d);
    return drawn;
}

// A pixel of a buffer, as b | g<<8 | r<<16.
inline uint32_t PixelOf(const unsigned char* buffer, const CSaverWnd& wnd, int x, int y)
{
    const unsigned char* p = buffer + ((size_t)y * wnd.m_nWidth + x) * 3;
    return p[0] | (p[1] << 8) | (p[2] << 16);
}
inline uint32_t WorkAt(const CSaverWnd& wnd, int x, int y)
{
    return PixelOf(wnd.m_pWork, wnd, x, y);
}
inline uint32_t ImageAt(const CSaverWnd& wnd, int x, int y)
{
    return PixelOf(wnd.m_pImage, wnd, x, y);
}
