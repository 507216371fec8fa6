// A folder of pictures shown one after another: which picture comes next, found and read on a
// thread of its own while the current one is shown, in a round that goes on from run to run
// (image/folder_round.h). A picture that cannot be read is passed over; only when none can be
// is the reason given instead, and the folder is read again at the next read a second or more
// later (a share or a drive may be away for a while).
#pragma once
#include "image/picture_load.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Makes the pictures read for the monitors, in their order, into one (image/lay_on_monitors.h).
using LayPictures = std::function<LoadedPicture(std::vector<LoadedPicture>&)>;

struct FolderState;

class PictureFolder {
public:
    explicit PictureFolder(const std::string& folder);

    // Starts finding and reading the next picture, or the next count of the round, which lay
    // makes into the one picture shown (on the read's thread); draw seeds the choices it makes.
    // Only once the read before has ended: the reads share the folder's state.
    std::unique_ptr<PictureLoad> ReadNext(unsigned draw, size_t count = 1, LayPictures lay = {});

private:
    std::shared_ptr<FolderState> m_state;   // the running read's while it runs
};
