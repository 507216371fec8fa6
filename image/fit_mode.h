// How a picture is sized on a monitor (the stored FitMode): at its own size, shrunk only to the
// monitor's height; fitted whole; or filling the monitor, cut at the edges.
#pragma once
#include <cstdint>

enum class FitMode { kOwnSize = 0, kFit = 1, kFill = 2 };

// The stored value as a mode; a value no mode has is the default, as when nothing is stored.
inline FitMode FitModeFromSetting(int value)
{
    return value == 1 ? FitMode::kFit : value == 2 ? FitMode::kFill : FitMode::kOwnSize;
}

struct FittedSize {
    int width;
    int height;
};

// The size a width x height picture takes in an area of areaWidth x areaHeight (all at least
// 1) with its aspect kept: the largest that fits the area whole (kFit) or the smallest that
// covers it (kFill), each side at least 1 and, however long and thin the picture, below 2^30;
// kOwnSize keeps the picture's size, shrunk to the area's height when taller.
FittedSize FitPicture(FitMode mode, int width, int height, int areaWidth, int areaHeight);
