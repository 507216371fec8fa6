#include "image/picture_list.h"

#include "image/picture_kinds.h"
#include "platform/folder.h"

#include <unordered_set>

namespace {

// What one folder holds that counts: its pictures and its subfolders not gone through yet. A
// folder whose identity cannot be told is left out: it could be a loop.
struct Contents {
    std::vector<std::string> pictures;
    std::vector<std::string> folders;
};

bool ReadFolder(const std::string& folder, std::unordered_set<std::string>& seen, Contents& out)
{
    const std::string identity = fw::FolderIdentity(folder);
    if (identity.empty() || !seen.insert(identity).second)
        return false;
    std::vector<fw::FolderEntry> entries;
    if (!fw::ListFolder(folder, entries))
        return false;
    for (const fw::FolderEntry& e : entries) {
        if (e.hidden)
            continue;
        if (e.isFolder)
            out.folders.push_back(fw::JoinPath(folder, e.name));
        else if (HasPictureExtension(e.name))
            out.pictures.push_back(fw::JoinPath(folder, e.name));
    }
    return true;
}

}  // namespace

bool ListPictures(const std::string& folder, std::vector<std::string>& pictures)
{
    std::unordered_set<std::string> seen;
    std::vector<std::string> waiting;
    Contents top;
    if (!ReadFolder(folder, seen, top))
        return false;
    for (;;) {
        pictures.insert(pictures.end(), top.pictures.begin(), top.pictures.end());
        waiting.insert(waiting.end(), top.folders.rbegin(), top.folders.rend());
        if (waiting.empty())
            return true;
        const std::string next = waiting.back();
        waiting.pop_back();
        top = Contents();
        ReadFolder(next, seen, top);   // one that cannot be opened holds nothing
    }
}

// At each folder on the way down, every picture and every subfolder has the same chance; a
// subfolder that leads to no picture is crossed off and the choice is made again.
std::optional<std::string> AnyPicture(const std::string& folder, std::minstd_rand& random)
{
    std::unordered_set<std::string> seen;
    std::vector<Contents> path(1);
    if (!ReadFolder(folder, seen, path[0]))
        return std::nullopt;
    while (!path.empty()) {
        Contents& here = path.back();
        const size_t choices = here.pictures.size() + here.folders.size();
        if (choices == 0) {
            path.pop_back();
            continue;
        }
        const size_t pick = random() % choices;
        if (pick < here.pictures.size())
            return here.pictures[pick];
        const std::string sub = here.folders[pick - here.pictures.size()];
        here.folders.erase(here.folders.begin() + (pick - here.pictures.size()));
        Contents below;
        if (ReadFolder(sub, seen, below))
            path.push_back(std::move(below));
    }
    return std::nullopt;
}
