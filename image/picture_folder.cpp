#include "image/picture_folder.h"

#include "image/gif_reader.h"
#include "image/picture_list.h"
#include "image/show_order.h"

#include <random>
#include <utility>

struct FolderState {
    std::string folder;
    ShowOrder order;
    bool looked = false;       // the run's first picture has been looked for
    bool firstRound = false;   // ... and found: the round it opens is still to be listed
    std::string shown;         // the last picture read
};

namespace {

LoadedPicture Failed(const std::string& why)
{
    LoadedPicture none;
    none.error = why;
    return none;
}

// A new round of the folder as it is now; false, with the reason, when it has none to give.
bool StartRound(FolderState& s, std::minstd_rand& random, std::string& why)
{
    std::vector<std::string> pictures;
    if (!ListPictures(s.folder, pictures)) {
        why = CGifReader::CannotOpenText(s.folder);
        return false;
    }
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
        if (std::optional<std::string> first = AnyPicture(s.folder, random)) {
            LoadedPicture picture = LoadPicture(*first);
            s.shown = *first;
            s.firstRound = true;
            if (picture.image)
                return picture;
        }
    }
    std::string why;
    bool wholeRound = false;
    for (;;) {
        if (s.order.Finished()) {
            if (wholeRound || !StartRound(s, random, why))
                return Failed(why);
            wholeRound = true;
        }
        const std::string path = s.order.Next();
        if (path == s.shown && s.order.PutBack())
            continue;   // never twice in a row while another may follow
        LoadedPicture picture = LoadPicture(path);
        if (picture.image) {
            s.shown = path;
            return picture;
        }
        why = picture.error;
    }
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
        return ReadNextPicture(*state, random);
    });
}
