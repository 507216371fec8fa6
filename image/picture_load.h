// The read of the window's picture: the source bottom-up and a black work buffer of the same
// size, or neither and the reason. PictureLoad runs it on a thread of its own, so that it
// overlaps the making of the window.
#pragma once
#include "platform/worker.h"

#include <memory>
#include <string>

struct LoadedPicture {
    std::unique_ptr<unsigned char[]> image;
    std::unique_ptr<unsigned char[]> work;
    int width = 0;
    int height = 0;
    std::string error;
};

class PictureLoad {
public:
    explicit PictureLoad(const std::string& path);
    // Waits for the read to end.
    LoadedPicture Take();

private:
    LoadedPicture m_result;
    fw::Worker m_worker;   // after the result: it is started last and ends first
};
