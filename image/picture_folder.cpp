#include "image/picture_folder.h"

#include "image/gif_reader.h"
#include "image/picture_list.h"
#include "image/show_order.h"
#include "platform/folder.h"
#include "platform/system.h"

#include <cstdint>
#include <optional>
#include <random>
#include <utility>

struct FolderState {
    std::string folder;
    PictureWalk walk;          // the listing of the round to come
    ShowOrder order;
    bool looked = false;       // the run's first picture has been looked for
    bool firstRound = false;   // ... and found: the round it opens is still to be listed
    std::string shown;         // the last picture read
    std::string shownIdentity; // ... and what any other name of it shares
    bool gaveNothing = false;  // the last read found no picture it could give
    DWORD endedAt = 0;         // ... when it ended
    std::string why;           // ... and why
};

namespace {

// The shortest time from a read that gave nothing to the next read: without a picture to draw,
// the show picks many times a second, and a folder of many files that cannot be read is costly
// to go through.
const DWORD kRetryMs = 1000;

LoadedPicture Failed(const std::string& why)
{
    LoadedPicture none;
    none.error = why;
    return none;
}

void SetShown(FolderState& s, const std::string& path)
{
    s.shown = path;
    s.shownIdentity = fw::FileIdentity(path);
}

// Whether the path is the picture read last, by whichever name it was reached.
bool IsShown(const FolderState& s, const std::string& path)
{
    return path == s.shown ||
           (!s.shownIdentity.empty() && fw::FileIdentity(path) == s.shownIdentity);
}

// The run's first picture, picked from the part of the round's listing made so far.
std::optional<std::string> FirstPicture(FolderState& s, std::minstd_rand& random)
{
    if (!s.walk.StartFirstPart(s.folder, random))
        return std::nullopt;
    const std::vector<std::string>& found = s.walk.Pictures();
    if (found.empty())
        return std::nullopt;
    return found[random() % found.size()];
}

// A new round of the folder as it is now; false, with the reason, when it has none to give. The
// round the first picture opens goes on with the listing that picture was picked from.
bool StartRound(FolderState& s, std::minstd_rand& random, std::string& why)
{
    if (!s.firstRound && !s.walk.Start(s.folder)) {
        why = CGifReader::CannotOpenText(s.folder);
        return false;
    }
    s.walk.Go(SIZE_MAX);
    std::vector<std::string> pictures = std::move(s.walk.Pictures());
    if (pictures.empty()) {
        why = "No pictures in " + s.folder + ".";
        return false;
    }
    s.order.NewRound(pictures, s.shown, s.firstRound, random);
    if (s.firstRound && s.order.Finished())   // the first picture was the only one
        s.order.NewRound(std::move(pictures), s.shown, false, random);
    s.firstRound = false;
    return true;
}

// The next picture that can be read, from the rest of this round and then a whole new one.
LoadedPicture ReadNextPicture(FolderState& s, std::minstd_rand& random)
{
    if (!s.looked) {
        s.looked = true;
        if (std::optional<std::string> first = FirstPicture(s, random)) {
            LoadedPicture picture = LoadPicture(*first);
            SetShown(s, *first);
            s.firstRound = true;
            if (picture.image)
                return picture;
        }
    }
    std::string why;
    bool wholeRound = false;
    // No put-back right after another: where a file system tells identities badly, every
    // picture could match the one shown, and two would change places for good.
    bool justPutBack = false;
    for (;;) {
        if (s.order.Finished()) {
            if (wholeRound || !StartRound(s, random, why))
                return Failed(why);
            wholeRound = true;
        }
        const std::string path = s.order.Next();
        if (!justPutBack && IsShown(s, path) && s.order.PutBack()) {
            justPutBack = true;
            continue;   // never twice in a row while another may follow
        }
        justPutBack = false;
        LoadedPicture picture = LoadPicture(path);
        if (picture.image) {
            SetShown(s, path);
            return picture;
        }
        why = picture.error;
    }
}

// A folder that gave nothing is tried again once the pause after that read is over.
LoadedPicture ReadOrWait(FolderState& s, std::minstd_rand& random)
{
    if (s.gaveNothing && fw::TickCount() - s.endedAt < kRetryMs)
        return Failed(s.why);
    LoadedPicture picture = ReadNextPicture(s, random);
    s.gaveNothing = !picture.image;
    s.endedAt = fw::TickCount();
    s.why = picture.error;
    return picture;
}

}  // namespace

PictureFolder::PictureFolder(const std::string& folder) : m_state(std::make_shared<FolderState>())
{
    m_state->folder = folder;
}

std::unique_ptr<PictureLoad> PictureFolder::ReadNext(unsigned draw)
{
    return std::make_unique<PictureLoad>([state = m_state, draw] {
        std::minstd_rand random(draw);
        return ReadOrWait(*state, random);
    });
}
