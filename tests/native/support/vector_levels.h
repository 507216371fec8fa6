// Each vector path that this processor has, forced in turn: the tests run a pixel loop under
// each and compare. A level the processor lacks is said, not tried.
#pragma once
#include "platform/cpu_vectors.h"

#include <cstdio>
#include <vector>

struct VectorPath {
    fw::Vectors level;
    const char* name;
};

inline std::vector<VectorPath> VectorPaths()
{
    const fw::Vectors processor = fw::VectorLevel();
    std::vector<VectorPath> paths;
    for (const VectorPath& p : {VectorPath{fw::Vectors::kBase, "SSE2 or plain"},
                                VectorPath{fw::Vectors::kSsse3, "SSSE3"},
                                VectorPath{fw::Vectors::kAvx2, "AVX2"}}) {
        if (p.level <= processor)
            paths.push_back(p);
        else
            std::printf("this processor has no %s: that path is not tried\n", p.name);
    }
    return paths;
}

// No path above the level while it lives.
struct VectorLimit {
    explicit VectorLimit(fw::Vectors level) { fw::LimitVectors(level); }
    ~VectorLimit() { fw::LimitVectors(fw::Vectors::kAvx2); }
    VectorLimit(const VectorLimit&) = delete;
    VectorLimit& operator=(const VectorLimit&) = delete;
};
