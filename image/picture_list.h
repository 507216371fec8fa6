// The pictures of a folder: the regular files in it and in all its subfolders whose names end in
// one of the picture extensions. Hidden and system files and folders are left out, and a folder
// that is reached again (through a link or a junction) is not gone through again, so that a
// folder linked into itself is no loop and a picture has one name in a listing.
#pragma once
#include <cstddef>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

// A listing made a part at a time, so that a pick can be made before a large folder has been
// listed to its end.
class PictureWalk {
public:
    // Starts again, with the folder listed; false when the folder itself cannot be opened.
    bool Start(const std::string& folder, std::minstd_rand* random = nullptr);
    // Lists folders, one whole folder at a time, until their entries reach the count or every
    // folder is listed; gives whether every folder is. With random, the subfolders of a folder
    // are gone through in a shuffled order, so that the part listed first is not always the
    // same corner of the tree.
    bool Go(size_t entries, std::minstd_rand* random = nullptr);
    // Starts, shuffled, and lists the part that the run's first picture is picked from: enough
    // folders for some thousands of entries, and on until a picture is found.
    bool StartFirstPart(const std::string& folder, std::minstd_rand& random);
    // Lists, shuffled, another part of that size; gives whether every folder is listed.
    bool GoPart(std::minstd_rand& random) { return Go(kPartEntries, &random); }
    bool Finished() const { return m_waiting.empty(); }
    // The pictures listed so far, folder by folder.
    std::vector<std::string>& Pictures() { return m_pictures; }

private:
    // In a folder of up to about this many entries, every picture is as likely to open the run;
    // a larger one does not keep the first showing waiting for its whole listing.
    static const size_t kPartEntries = 20000;

    // Lists one folder not listed before and counts its entries; false when it is not listed.
    bool ReadFolder(const std::string& folder, size_t& listed, std::minstd_rand* random);

    std::unordered_set<std::string> m_seen;   // the folders listed, by identity
    std::vector<std::string> m_waiting;       // the folders still to be listed, the next last
    std::vector<std::string> m_pictures;
};

// Every picture, folder by folder, appended to pictures; false when the folder itself cannot be
// opened.
bool ListPictures(const std::string& folder, std::vector<std::string>& pictures);
