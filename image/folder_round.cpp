#include "image/folder_round.h"

#include "platform/folder.h"
#include "platform/state_file.h"

#include <cstdio>
#include <string_view>

namespace {

const char kHeader[] = "vorlix round 1";
const size_t kKeyDigits = 16;
// Enough for a round of some millions of pictures; a larger file is no round of ours.
const size_t kMaxFileBytes = size_t(64) << 20;

uint64_t Hash(const std::string& text)
{
    uint64_t hash = 14695981039346656037ull;   // FNV-1a
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string Hex(uint64_t value)
{
    char digits[kKeyDigits + 1];
    std::snprintf(digits, sizeof digits, "%016llx", (unsigned long long)value);
    return digits;
}

std::optional<uint64_t> ParseHex(std::string_view text)
{
    if (text.size() != kKeyDigits)
        return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0)
            return std::nullopt;
        value = value << 4 | unsigned(digit);
    }
    return value;
}

// The folder as one name, whatever separators end it.
std::string WithoutEndSeparators(std::string folder)
{
    while (folder.size() > 1 && fw::IsPathSeparator(folder.back()))
        folder.pop_back();
    return folder;
}

}  // namespace

void FolderRound::Load(const std::string& folder)
{
    m_folder = folder;
    m_fileName = "round-" + Hex(Hash(WithoutEndSeparators(folder)));
    const std::optional<std::string> text = fw::ReadStateFile(m_fileName, kMaxFileBytes);
    if (!text || !ReadText(*text)) {
        m_shown.clear();
        m_last.reset();
    }
}

bool FolderRound::Save() const
{
    return !m_fileName.empty() && fw::WriteStateFile(m_fileName, Text());
}

// The path within the folder: the folder may be named with or without a separator at its end.
uint64_t FolderRound::Key(const std::string& picture) const
{
    size_t start = picture.compare(0, m_folder.size(), m_folder) == 0 ? m_folder.size() : 0;
    while (start < picture.size() && fw::IsPathSeparator(picture[start]))
        ++start;
    return Hash(picture.substr(start));
}

std::vector<std::string> FolderRound::Unshown(const std::vector<std::string>& pictures) const
{
    std::vector<std::string> unshown;
    for (const std::string& picture : pictures)
        if (!Shown(picture))
            unshown.push_back(picture);
    return unshown;
}

bool FolderRound::IsLast(const std::string& picture) const
{
    return m_last == Key(picture);
}

void FolderRound::MarkShown(const std::string& picture)
{
    m_last = Key(picture);
    m_shown.insert(*m_last);
}

void FolderRound::KeepOnly(const std::vector<std::string>& pictures)
{
    std::unordered_set<uint64_t> kept;
    for (const std::string& picture : pictures)
        if (const uint64_t key = Key(picture); m_shown.count(key))
            kept.insert(key);
    m_shown = std::move(kept);
}

// A header, the picture shown last ("-" for none), a key a line, and the count at the end, which
// tells a whole file from one cut short.
std::string FolderRound::Text() const
{
    std::string text;
    text.reserve((m_shown.size() + 3) * (kKeyDigits + 8));
    text += std::string(kHeader) + "\nlast " + (m_last ? Hex(*m_last) : std::string("-")) + "\n";
    for (uint64_t key : m_shown)
        text += Hex(key) + "\n";
    text += "end " + std::to_string(m_shown.size()) + "\n";
    return text;
}

bool FolderRound::ReadText(const std::string& text)
{
    std::string_view rest(text);
    // Takes the next line off the rest; false when no whole line is left.
    const auto nextLine = [&rest](std::string_view& line) {
        const size_t end = rest.find('\n');
        if (end == std::string_view::npos)
            return false;
        line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        return true;
    };
    std::string_view line;
    if (!nextLine(line) || line != kHeader || !nextLine(line) || line.substr(0, 5) != "last ")
        return false;
    std::optional<uint64_t> last;
    if (line != "last -" && !(last = ParseHex(line.substr(5))))
        return false;
    std::unordered_set<uint64_t> shown;
    shown.reserve(rest.size() / (kKeyDigits + 1));
    while (nextLine(line)) {
        if (const std::optional<uint64_t> key = ParseHex(line)) {
            shown.insert(*key);
            continue;
        }
        if (line != "end " + std::to_string(shown.size()) || !rest.empty())
            return false;
        m_shown = std::move(shown);
        m_last = last;
        return true;
    }
    return false;
}
