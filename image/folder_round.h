// A folder's round kept from run to run: which of its pictures the round in progress has shown,
// so that every picture is shown once before any is shown again however many runs that takes.
// A picture is told by a hash of its path within the folder, so that what is kept is in the
// order of the folder's size whatever its names' lengths.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class FolderRound {
public:
    // The round kept for the folder; without one, or with a damaged one, a new round.
    void Load(const std::string& folder);
    // Keeps the round for the next run; false when it cannot be (it goes on in this run).
    bool Save() const;

    // Whether the round has shown the picture, named by its path in the folder.
    bool Shown(const std::string& picture) const { return m_shown.count(Key(picture)) != 0; }
    // The pictures that the round has not shown yet.
    std::vector<std::string> Unshown(const std::vector<std::string>& pictures) const;
    bool IsLast(const std::string& picture) const;
    void MarkShown(const std::string& picture);
    // Counts a picture that could not be read as done for this round, not as the last shown.
    void PassOver(const std::string& picture) { m_shown.insert(Key(picture)); }
    // Forgets the pictures that are no longer among these, the folder's whole listing.
    void KeepOnly(const std::vector<std::string>& pictures);
    // Starts a new round; the picture shown last is still known.
    void StartNew() { m_shown.clear(); }

    // The kept form, and the round read back from it; text that is not a whole round gives
    // false and a new round.
    std::string Text() const;
    bool ReadText(const std::string& text);

private:
    uint64_t Key(const std::string& picture) const;

    std::string m_folder;
    std::string m_fileName;
    std::unordered_set<uint64_t> m_shown;
    std::optional<uint64_t> m_last;
};
