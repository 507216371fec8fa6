// The read of the window's picture: the source bottom-up and a black work buffer of the same
// size, or neither and the reason. PictureLoad runs it on a thread of its own, so that neither
// the making of the window nor the messages wait for it.
#pragma once
#include "image/read_picture.h"
#include "platform/worker.h"
#include "saver/dirty_region.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct LoadedPicture {
    std::unique_ptr<unsigned char[]> image;
    std::unique_ptr<unsigned char[]> work;
    int width = 0;
    int height = 0;
    std::string error;
    // For pictures laid on the monitors (image/lay_on_monitors.h), where each shows.
    std::vector<BufferRect> parts;
};

// Reads one picture, on the caller's thread; one too large for the memory within screen.
LoadedPicture LoadPicture(const std::string& path, ScreenSize screen);

class PictureLoad {
public:
    // Reads the picture at path; one too large for the memory within the largest monitor.
    explicit PictureLoad(const std::string& path);
    // Runs another read: the job gives the picture, or none and the reason.
    explicit PictureLoad(std::function<LoadedPicture()> job);

    // Whether the read has ended, so that Take returns at once.
    bool Done() const { return m_worker.Done(); }
    // Waits for the read to end and gives its result.
    LoadedPicture Take();

private:
    // The read's own: a load dropped before its end leaves the read to free what it made.
    std::shared_ptr<LoadedPicture> m_result;
    fw::Worker m_worker;   // after the result: it is started last
};
