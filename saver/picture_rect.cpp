/*
 * Takes the picture's size under the mode and halves what the area has left over on each axis.
 */
#include "picture_rect.h"

RECT PictureRect(const RECT& area, int width, int height, FitMode mode)
{
    const int areaWidth = area.right - area.left;
    const int areaHeight = area.bottom - area.top;
    if (areaWidth < 1 || areaHeight < 1)
        mode = FitMode::kOwnSize;   // nothing to fit to
    const FittedSize size = FitPicture(mode, width, height, areaWidth, areaHeight);
    // Signed halves truncate toward zero: -51 / 2 is -25.
    const int x = area.left + (areaWidth - size.width) / 2;
    const int y = area.top + (areaHeight - size.height) / 2;
    // 151 pixels in an area from 0 to 100 run from -25 to 126.
    return {x, y, x + size.width, y + size.height};
}
