// Where a modal dialog stands when it did not place itself.
#pragma once
#include "sys.h"

namespace fw {

// A width x height rectangle centred on centreOn, then moved wholly inside workArea; one larger
// than the work area keeps its top-left corner there, so that the caption bar stays reachable.
RECT CentredRect(int width, int height, const RECT& centreOn, const RECT& workArea);

}  // namespace fw
