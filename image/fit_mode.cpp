#include "image/fit_mode.h"

#include <algorithm>

namespace {

constexpr int64_t kLongestSide = (int64_t(1) << 30) - 1;

// side * to / from, rounded to the nearest, from 1 to kLongestSide.
int Scaled(int side, int to, int from)
{
    const int64_t scaled = (int64_t(side) * to * 2 + from) / (int64_t(from) * 2);
    return int(std::clamp<int64_t>(scaled, 1, kLongestSide));
}

}  // namespace

FittedSize FitPicture(FitMode mode, int width, int height, int areaWidth, int areaHeight)
{
    if (mode == FitMode::kOwnSize) {
        if (height <= areaHeight)
            return {width, height};
        // Truncated, as the shrink to the height always was.
        return {int(int64_t(width) * areaHeight / height), areaHeight};
    }
    // Whether the area's width, not its height, bounds a fitted picture.
    const bool widthBounds = int64_t(areaWidth) * height <= int64_t(areaHeight) * width;
    if (widthBounds == (mode == FitMode::kFit))
        return {areaWidth, Scaled(height, areaWidth, width)};
    return {Scaled(width, areaHeight, height), areaHeight};
}
