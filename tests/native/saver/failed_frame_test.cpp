// A presentation whose frame copy cannot be had for lack of memory draws nothing; the next one
// must then draw the whole frame, since what changed before the failure was taken and is kept
// nowhere else.
#include "support/saver_fixture.h"
#include "support/screen.h"

#include <cstdlib>
#include <new>

namespace {
int g_failArrays = 0;   // how many of the next nothrow array allocations fail
}

// The test program's array allocations, so that the frame's copy can be made to fail. They
// come from malloc, which the sanitizers watch as well.
void* operator new[](std::size_t size)
{
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    if (g_failArrays > 0) {
        --g_failArrays;
        return nullptr;
    }
    return std::malloc(size ? size : 1);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}

namespace {

using fw::headless::State;

class FailedFrameTest : public SaverFixture {};

TEST_F(FailedFrameTest, AfterAFailedFrameCopyTheNextPresentationIsWhole)
{
    for (bool fresh : {true, false}) {   // the window's first frame, or a new work buffer later
        SCOPED_TRACE(fresh ? "first frame" : "new work buffer");
        auto wnd = MakeWindow(64, 48);
        SetPicture(*wnd, 37, 23, Colourful);   // rows need padding: the frame is a copy
        State().drawings.clear();
        if (!fresh) {
            wnd->ShowWork();
            SetPicture(*wnd, 37, 23, Blocks);
        }
        uint32_t colour;
        wnd->RevealPixel(3, 4, colour);
        wnd->RevealPixel(30, 20, colour);
        g_failArrays = 1;
        wnd->ShowWork();
        EXPECT_EQ(g_failArrays, 0) << "the frame's copy was not asked for";
        wnd->RevealPixel(10, 10, colour);
        wnd->ShowWork();

        Screen screen(64, 48);
        for (const fw::headless::Drawing& d : State().drawings)
            screen.Apply(d);
        EXPECT_EQ(screen.pixels, WholePresentation(*wnd, 64, 48, {wnd->GetClientRect()}).pixels);
    }
}

}  // namespace
