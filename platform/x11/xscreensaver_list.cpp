#include "xscreensaver_list.h"

#include <sstream>
#include <vector>

namespace fw::x11 {

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

bool EndsWith(const std::string& s, const std::string& end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

std::string RightTrimmed(std::string s)
{
    s.erase(s.find_last_not_of(" \t\r") + 1);
    return s;
}

// The first and the last line of the resource of that name ("programs" or "*programs"); first
// is the lines' count when there is none.
struct Span {
    size_t first, last;
};

Span FindResource(const std::vector<std::string>& lines, const std::string& name)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t start = lines[i].find_first_not_of(" \t");
        const size_t colon = lines[i].find(':');
        const bool named = start != std::string::npos && colon != std::string::npos &&
                           RightTrimmed(lines[i].substr(start, colon - start)) == name;
        size_t last = i;
        while (EndsWith(RightTrimmed(lines[last]), "\\") && last + 1 < lines.size())
            ++last;
        if (named)
            return {i, last};
        i = last;
    }
    return {lines.size(), lines.size()};
}

// The file name of the program an entry runs.
std::string ProgramOf(std::string entry)
{
    auto skipBlanks = [&] { entry.erase(0, entry.find_first_not_of(" \t")); };
    skipBlanks();
    if (!entry.empty() && entry[0] == '-')
        entry.erase(0, 1);
    skipBlanks();
    // A visual ("GL:", "default:") is a word ending in a colon.
    const size_t word = entry.find_first_of(" \t");
    if (word != std::string::npos && word > 1 && entry[word - 1] == ':')
        entry.erase(0, word);
    skipBlanks();
    if (!entry.empty() && entry[0] == '"') {
        const size_t close = entry.find('"', 1);
        entry.erase(0, close == std::string::npos ? entry.size() : close + 1);
        skipBlanks();
    }
    const std::string command = entry.substr(0, entry.find_first_of(" \t"));
    return command.substr(command.find_last_of('/') + 1);
}

}  // namespace

bool ListsProgram(const std::string& file, const std::string& program)
{
    const std::vector<std::string> lines = Lines(file);
    const Span span = FindResource(lines, "programs");
    if (span.first == lines.size())
        return false;
    std::string value = lines[span.first].substr(lines[span.first].find(':') + 1);
    for (size_t i = span.first + 1; i <= span.last; ++i)
        value += "\n" + lines[i];
    for (size_t start = 0; start <= value.size();) {
        size_t end = value.find("\\n", start);
        if (end == std::string::npos)
            end = value.size();
        std::string entry = value.substr(start, end - start);
        for (char& c : entry)
            if (c == '\n' || c == '\\')
                c = ' ';
        if (ProgramOf(entry) == program)
            return true;
        start = end + 2;
    }
    return false;
}

std::string WithProgramAdded(const std::string& file, const std::string& command)
{
    std::vector<std::string> lines = Lines(file);
    const std::string entry = "\t\t\t\t" + command + "\t\t\t\t    \\n";
    const Span span = FindResource(lines, "programs");
    if (span.first == lines.size()) {
        lines.push_back("programs:\t\\");
        lines.push_back(entry);
        return Joined(lines);
    }
    // The list's last line goes on to the new entry; a backslash that continued it onto
    // nothing at the file's end ended no entry.
    std::string& last = lines[span.last];
    last = RightTrimmed(last);
    if (EndsWith(last, "\\") && !EndsWith(last, "\\n"))
        last = RightTrimmed(last.substr(0, last.size() - 1));
    if (EndsWith(last, "\\n") || EndsWith(last, ":"))
        last += "\\";
    else
        last += " \\n\\";
    lines.insert(lines.begin() + std::ptrdiff_t(span.last) + 1, entry);
    return Joined(lines);
}

std::optional<std::string> ListFromDefaults(const std::string& appDefaults)
{
    const std::vector<std::string> lines = Lines(appDefaults);
    const Span span = FindResource(lines, "*programs");
    if (span.first == lines.size())
        return std::nullopt;
    std::vector<std::string> list(lines.begin() + std::ptrdiff_t(span.first),
                                  lines.begin() + std::ptrdiff_t(span.last) + 1);
    list[0].erase(0, list[0].find('*') + 1);
    return Joined(list);
}

}  // namespace fw::x11
