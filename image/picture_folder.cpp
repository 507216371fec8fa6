#include "image/picture_folder.h"

#include "image/folder_round.h"
#include "image/gif_reader.h"
#include "image/picture_list.h"
#include "image/show_order.h"
#include "platform/folder.h"
#include "platform/system.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <utility>

struct ShownPicture {
    std::string path;
    std::string identity;   // what any other name of it shares
};

struct FolderState {
    std::string folder;
    PictureWalk walk;          // the listing of the round to come
    ShowOrder order;           // the rest of the round, in this run
    FolderRound round;         // what the round has shown, over all runs
    std::vector<std::string> given;   // given last; counted shown as the next read starts
    bool looked = false;       // the run's first picture has been looked for
    bool firstRound = false;   // ... and found: the round it opens is still to be listed
    size_t count = 1;          // the pictures each read gives, one a monitor
    // The pictures this read has read; before its first, those of the read before, on the
    // screen now.
    std::vector<ShownPicture> shown;
    bool readStarts = false;   // the next picture read is the read's first
    bool gaveNothing = false;  // the last read found no picture it could give
    DWORD endedAt = 0;         // ... when it ended
    std::string why;           // ... and why
    ScreenSize screen;         // what a picture too large for the memory is shrunk within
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
    if (s.readStarts)
        s.shown.clear();
    s.readStarts = false;
    s.shown.push_back({path, fw::FileIdentity(path)});
}

// Whether the path is one of those shown (above), by whichever name it was reached.
bool IsShown(const FolderState& s, const std::string& path)
{
    std::string identity;   // asked once, and only when a picture shown has one
    for (const ShownPicture& shown : s.shown) {
        if (path == shown.path)
            return true;
        if (!shown.identity.empty() && identity.empty())
            identity = fw::FileIdentity(path);
        if (!shown.identity.empty() && identity == shown.identity)
            return true;
    }
    return false;
}

std::vector<std::string> ShownPaths(const FolderState& s)
{
    std::vector<std::string> paths;
    for (const ShownPicture& shown : s.shown)
        paths.push_back(shown.path);
    return paths;
}

// The pictures taken for showing are counted shown once the read after them starts, that is as
// they are shown; the round is kept at once.
void CountGivenShown(FolderState& s)
{
    if (s.given.empty())
        return;
    for (const std::string& path : s.given)
        s.round.MarkShown(path);
    s.round.Save();
    s.given.clear();
}

// Those of the pictures from the first named on that may open the run: not shown yet in the
// round, and not the one the run before ended with.
std::vector<std::string> MayOpen(const FolderRound& round, const std::vector<std::string>& pictures,
                                 size_t first)
{
    std::vector<std::string> next;
    for (size_t i = first; i < pictures.size(); ++i)
        if (!round.Shown(pictures[i]) && !round.IsLast(pictures[i]))
            next.push_back(pictures[i]);
    return next;
}

// The run's first picture: the next of the round kept, picked from the part of the listing made
// so far, and from more of it while that part holds none that may open the run.
std::optional<std::string> FirstPicture(FolderState& s, std::minstd_rand& random)
{
    s.round.Load(s.folder);
    if (!s.walk.StartFirstPart(s.folder, random))
        return std::nullopt;
    const std::vector<std::string>& found = s.walk.Pictures();
    std::vector<std::string> next = MayOpen(s.round, found, 0);
    while (next.empty() && !s.walk.Finished()) {
        const size_t looked = found.size();
        s.walk.GoPart(random);
        next = MayOpen(s.round, found, looked);
    }
    if (next.empty()) {   // the round has shown them all
        s.round.StartNew();
        next = MayOpen(s.round, found, 0);
    }
    if (next.empty())
        next = found;   // the picture shown last is the only one
    if (next.empty())
        return std::nullopt;
    return next[random() % next.size()];
}

// The rest of the round, from the folder as it is now, or a new round when it has shown them
// all (whole); false, with the reason, when it has none to give. The round the first picture
// opens goes on with the listing that picture was picked from.
bool StartRound(FolderState& s, std::minstd_rand& random, std::string& why, bool& whole)
{
    if (!s.firstRound && !s.walk.Start(s.folder)) {
        why = CGifReader::CannotOpenText(s.folder);
        return false;
    }
    s.firstRound = false;
    s.walk.Go(SIZE_MAX);
    std::vector<std::string> pictures = std::move(s.walk.Pictures());
    if (pictures.empty()) {
        why = "No pictures in " + s.folder + ".";
        return false;
    }
    s.round.KeepOnly(pictures);   // what is kept stays the size of the folder
    std::vector<std::string> rest = s.round.Unshown(pictures);
    // Those this read gave already are not counted yet; in a new round they belong to the old.
    rest.erase(std::remove_if(rest.begin(), rest.end(),
                              [&s](const std::string& p) {
                                  return std::find(s.given.begin(), s.given.end(), p) !=
                                         s.given.end();
                              }),
               rest.end());
    // A round that starts within a read keeps the read's pictures out of the read's other
    // places; one that starts with a read keeps those on the screen out of its first ones.
    const bool withinRead = !s.given.empty();
    const std::vector<std::string> away = withinRead ? s.given : ShownPaths(s);
    const size_t front = withinRead ? s.count - s.given.size() : s.count;
    whole = rest.empty();
    if (whole) {
        s.round.StartNew();
        s.given.clear();
    }
    s.order.NewRound(whole ? std::move(pictures) : std::move(rest), away, front, random);
    s.round.Save();
    return true;
}

// The next picture that can be read, from the rest of this round and then a whole new one.
// A picture that cannot be read is passed over for the rest of the round.
LoadedPicture ReadNextPicture(FolderState& s, std::minstd_rand& random)
{
    if (!s.looked) {
        s.looked = true;
        if (std::optional<std::string> first = FirstPicture(s, random)) {
            LoadedPicture picture = LoadPicture(*first, s.screen);
            SetShown(s, *first);
            s.firstRound = true;
            if (picture.image) {
                s.given.push_back(*first);
                return picture;
            }
            s.round.PassOver(*first);
        }
    }
    std::string why;
    bool wholeRound = false;
    // No put-back right after another: where a file system tells identities badly, every
    // picture could match the one shown, and two would change places for good.
    bool justPutBack = false;
    for (;;) {
        if (s.order.Finished() && (wholeRound || !StartRound(s, random, why, wholeRound)))
            return Failed(why);
        const std::string path = s.order.Next();
        if (!justPutBack && IsShown(s, path)) {
            if (s.order.PutBack()) {
                justPutBack = true;
                continue;   // never twice in a row while another may follow
            }
            if (!wholeRound) {
                s.round.PassOver(path);   // the round has shown it, by another name
                continue;
            }
        }
        justPutBack = false;
        LoadedPicture picture = LoadPicture(path, s.screen);
        if (picture.image) {
            SetShown(s, path);
            s.given.push_back(path);
            return picture;
        }
        s.round.PassOver(path);
        why = picture.error;
    }
}

// A folder that gave nothing is tried again once the pause after that read is over. Each
// monitor's picture is read in turn; a read that ends early lays what it has.
LoadedPicture ReadOrWait(FolderState& s, std::minstd_rand& random, const LayPictures& lay)
{
    if (s.gaveNothing && fw::TickCount() - s.endedAt < kRetryMs)
        return Failed(s.why);
    CountGivenShown(s);
    s.readStarts = true;
    std::vector<LoadedPicture> pictures;
    while (pictures.size() < s.count) {
        LoadedPicture picture = ReadNextPicture(s, random);
        if (!picture.image) {
            if (pictures.empty())
                pictures.push_back(std::move(picture));
            break;
        }
        pictures.push_back(std::move(picture));
    }
    LoadedPicture picture = lay && pictures[0].image ? lay(pictures) : std::move(pictures[0]);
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

std::unique_ptr<PictureLoad> PictureFolder::ReadNext(unsigned draw, size_t count, LayPictures lay)
{
    m_state->screen = LargestMonitor();   // asked here, on the window's thread
    m_state->count = count < 1 ? 1 : count;
    return std::make_unique<PictureLoad>([state = m_state, draw, lay = std::move(lay)] {
        std::minstd_rand random(draw);
        return ReadOrWait(*state, random, lay);
    });
}
