/*
 * Turns the program's arguments into a run mode and, where one is given, a window handle. The
 * first argument after the program name picks the mode: one leading dash or slash is dropped and
 * the letter's case is ignored. Anything unrecognised leaves the defaults, mode none and no
 * handle.
 */
#include "command_line.h"

#include <cstdint>

namespace {

bool IsLetter(const std::string& word, char lower)
{
    return word.size() == 1 && (word[0] == lower || word[0] == lower - 'a' + 'A');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "c:" followed by a decimal handle, the form the system's settings page passes.
bool IsConfigureWithOwner(const std::string& word)
{
    // At least three characters, so a bare "c:" without digits is refused.
    if (word.size() < 3 || !IsLetter(word.substr(0, 1), 'c') || word[1] != ':')
        return false;
    for (size_t i = 2; i < word.size(); ++i)
        if (!IsDigit(word[i]))
            return false;
    return true;
}

}  // namespace

long ParseDecimal(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    uint32_t value = 0;
    // Unsigned arithmetic wraps by definition, where signed overflow would be undefined:
    // "4294967295" comes back as -1 after the cast below.
    for (; i < text.size() && IsDigit(text[i]); ++i)
        value = value * 10u + (uint32_t)(text[i] - '0');
    if (negative)
        value = 0u - value;
    return (long)(int32_t)value;
}

RunChoice ParseCommandLine(const std::vector<std::string>& args)
{
    RunChoice choice;
    if (args.size() == 1) {
        choice.mode = RunMode::kConfigure;
        return choice;
    }
    if (args.size() < 2)
        return choice;
    std::string word = args[1];
    if (!word.empty() && (word[0] == '-' || word[0] == '/'))
        word.erase(0, 1);
    if (IsLetter(word, 'c')) {
        choice.mode = RunMode::kConfigure;
    } else if (IsLetter(word, 'p')) {
        choice.mode = RunMode::kPreview;
        if (args.size() > 2) {
            choice.handle = ParseDecimal(args[2]);
            choice.hasHandle = true;
        }
    } else if (IsLetter(word, 's')) {
        choice.mode = RunMode::kFullScreen;
    } else if (IsConfigureWithOwner(word)) {
        choice.mode = RunMode::kConfigure;
        // "/c:1234" arrives here as "c:1234"; skipping two characters leaves "1234".
        choice.handle = ParseDecimal(word.substr(2));
        choice.hasHandle = true;
    }
    return choice;
}
