/*
 * Turns settings text into names, values and numbers, finds the file in the user's config folder
 * and reads it. ForEachSettingLine does the splitting, and FindSetting runs over it to search text
 * that the caller passes in, such as what ReadSettingsFile returned; nothing read is cached.
 * Overrides sit in a map of their own that neither function looks at, so a caller must ask
 * SettingOverride first for them to win. That map has no lock.
 */
#include "settings_file.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fw::x11 {

namespace {

constexpr size_t kMaxFileBytes = size_t(1) << 20;


std::string Lower(std::string s)
{
    // Byte by byte, so a letter that UTF-8 spells in several bytes is not folded as a letter. The
    // cast matters because tolower is undefined for a negative char.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Built at the first call, and keyed by lower-case names: both setter and getter must pass the
// name through Lower.
std::map<std::string, std::string>& Overrides()
{
    static std::map<std::string, std::string> overrides;
    return overrides;
}

int DigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Above either base, so that the caller's digit >= base test refuses it, just as it refuses
    // 'a' (10) in a decimal number.
    return 99;
}

}  // namespace

std::string Trimmed(const std::string& s)
{
    size_t begin = 0, end = s.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(s[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(s[end - 1])))
        --end;
    return s.substr(begin, end - begin);
}

std::string HomeFolder()
{
    // An empty HOME counts as unset.
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

void ForEachSettingLine(
    const std::string& text,
    const std::function<void(int, const std::string&, const std::optional<std::string>&)>& line)
{
    size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    // The number goes up in the loop header, so skipped lines count too and the numbers match the
    // file's.
    for (int number = 1; start < text.size(); ++number) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string content = Trimmed(text.substr(start, end - start));
        // Moved on before any continue, or a skipped line would be read forever.
        start = end + 1;
        if (content.empty() || content[0] == '#' || content[0] == ';')
            continue;
        // The first '=' splits: "a=b=c" is a with "b=c". "a=" has an empty value, which is not the
        // same as none.
        const size_t equals = content.find('=');
        if (equals == std::string::npos)
            line(number, content, std::nullopt);
        else
            line(number, Trimmed(content.substr(0, equals)), Trimmed(content.substr(equals + 1)));
    }
}

bool SameSettingName(const std::string& a, const std::string& b)
{
    return Lower(a) == Lower(b);
}

std::optional<std::string> FindSetting(const std::string& text, const std::string& name)
{
    std::optional<std::string> found;
    ForEachSettingLine(text, [&](int, const std::string& named,
                                 const std::optional<std::string>& value) {
        if (value && !named.empty() && SameSettingName(named, name))
            found = value;
    });
    return found;
}

std::optional<int> ParseSettingNumber(const std::string& text)
{
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        ++i;
    int base = 10;
    if (text.size() > i + 1 && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Ends "", "-" and "0x" alike, with no digit left to read.
    if (i == text.size())
        return std::nullopt;
    uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i]);
        if (digit >= base)
            return std::nullopt;
        value = value * unsigned(base) + unsigned(digit);
        // Tested after each digit, so the 64-bit value cannot overflow however long the text is.
        if (value > UINT32_MAX)
            return std::nullopt;
    }
    if (negative && value > uint64_t(INT32_MAX) + 1)
        return std::nullopt;
    // Wraps modulo 2^32: "-1" becomes 0xFFFFFFFF and reads back as -1, as does "4294967295".
    const uint32_t bits = negative ? uint32_t(0u - uint32_t(value)) : uint32_t(value);
    return int32_t(bits);
}

std::string ConfigFolder()
{
    // XDG_CONFIG_HOME counts only as an absolute path, by the XDG base directory rules.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    return config && config[0] == '/' ? config : HomeFolder() + "/.config";
}

std::string SettingsFilePath(const std::string& folder, const std::string& name)
{
    return ConfigFolder() + "/" + folder + "/" + name + ".conf";
}

std::string ReadSettingsFile(const std::string& path)
{
    // Not blocking: a named pipe in its place must not hold up the start.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::string text;
    struct stat st = {};
    // Asked of the open descriptor, not the path, so the file tested is the one read.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        char buffer[4096];
        ssize_t n;
        while (text.size() < kMaxFileBytes && (n = read(fd, buffer, sizeof buffer)) > 0)
            text.append(buffer, size_t(n));
        // After a short read the last block can run past the limit.
        if (text.size() > kMaxFileBytes)
            text.resize(kMaxFileBytes);
    }
    close(fd);
    return text;
}

void SetSettingOverride(const std::string& name, const std::string& value)
{
    Overrides()[Lower(name)] = value;
}

std::optional<std::string> SettingOverride(const std::string& name)
{
    auto it = Overrides().find(Lower(name));
    if (it == Overrides().end())
        return std::nullopt;
    return it->second;
}

}  // namespace fw::x11
