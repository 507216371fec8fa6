// Each monitor its own picture: the pictures laid in one frame the size of the monitors' union,
// each where its monitor is, sized by the FitMode as one picture is on its monitor and cut to
// it. Every effect then draws all the monitors in one run, and the frame is presented as it is.
#pragma once
#include "image/fit_mode.h"
#include "image/picture_load.h"
#include "platform/sys.h"

#include <vector>

// The smallest rectangle holding the areas; empty for none.
RECT UnionOf(const std::vector<RECT>& areas);

// The pictures (at least one, read) laid on the areas, in client coordinates: the i-th on the
// i-th, taken again from the first when there are fewer. The frame covers UnionOf(areas), is
// black outside the pictures, and its parts say where they show. The first picture alone, with
// no parts, when the frame does not fit or none shows.
LoadedPicture LayOnMonitors(std::vector<LoadedPicture>& pictures, const std::vector<RECT>& areas,
                            FitMode mode);
