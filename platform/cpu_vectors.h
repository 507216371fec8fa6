// The vector instructions beyond SSE2 that this processor and its system offer, for the pixel
// loops that have wider paths. The tests lower the level to run every path on one machine.
#pragma once

namespace fw {

enum class Vectors { kBase, kSsse3, kAvx2 };

// The widest level the pixel loops may use now.
Vectors VectorLevel();

// For the tests: no path above level from now on; kAvx2 gives back what the processor has.
void LimitVectors(Vectors level);

}  // namespace fw
