/*
 * Walks a folder tree without recursion and can stop between folders. Start clears the walk and
 * lists the top folder; Go then takes folders from the back of a waiting list. Both go through
 * ReadFolder, which puts subfolders on that list and pictures in the result, so the walk has ended
 * once the list is empty.
 */
#include "image/picture_list.h"

#include "image/picture_kinds.h"
#include "image/shuffle.h"
#include "platform/folder.h"

#include <algorithm>
#include <cstdint>

bool PictureWalk::Start(const std::string& folder, std::minstd_rand* random)
{
    *this = PictureWalk();
    size_t listed = 0;
    return ReadFolder(folder, listed, random);
}

bool PictureWalk::StartFirstPart(const std::string& folder, std::minstd_rand& random)
{
    if (!Start(folder, &random))
        return false;
    // Lists one part even when the top folder already held pictures; an empty tree ends the loop
    // through Finished.
    while (!GoPart(random) && m_pictures.empty()) {
    }
    return true;
}

bool PictureWalk::Go(size_t entries, std::minstd_rand* random)
{
    size_t listed = 0;
    // The count is looked at between folders only, so a part can overshoot it by a whole folder.
    while (!m_waiting.empty() && listed < entries) {
        const std::string folder = std::move(m_waiting.back());
        m_waiting.pop_back();
        ReadFolder(folder, listed, random);   // one that cannot be opened holds nothing
    }
    return Finished();
}

// A folder whose identity cannot be told is left out: it could be a loop.
bool PictureWalk::ReadFolder(const std::string& folder, size_t& listed, std::minstd_rand* random)
{
    const std::string identity = fw::FileIdentity(folder);
    // Noted before the listing, so a folder that fails to open is not tried again in this walk.
    if (identity.empty() || !m_seen.insert(identity).second)
        return false;
    std::vector<fw::FolderEntry> entries;
    if (!fw::ListFolder(folder, entries))
        return false;
    // One more for the folder itself, so that empty folders use up the part too.
    listed += entries.size() + 1;
    // Only the subfolders added from here on are reordered: with A, B waiting, B's b1 and b2 leave
    // A, b2, b1.
    const size_t firstSubfolder = m_waiting.size();
    for (const fw::FolderEntry& e : entries) {
        if (e.hidden)
            continue;
        if (e.isFolder)
            m_waiting.push_back(fw::JoinPath(folder, e.name));
        else if (e.isFile && HasPictureExtension(e.name))
            m_pictures.push_back(fw::JoinPath(folder, e.name));
    }
    // The next one is taken from the back: reversed, they are gone through in the order listed.
    const auto subfolders = m_waiting.begin() + std::ptrdiff_t(firstSubfolder);
    if (random)
        Shuffle(subfolders, m_waiting.end(), *random);
    else
        std::reverse(subfolders, m_waiting.end());
    return true;
}

bool ListPictures(const std::string& folder, std::vector<std::string>& pictures)
{
    PictureWalk walk;
    if (!walk.Start(folder))
        return false;
    walk.Go(SIZE_MAX);
    pictures.insert(pictures.end(), walk.Pictures().begin(), walk.Pictures().end());
    return true;
}
