// Adding the program to the user's ~/.xscreensaver, on disk.
#include "add_to_xscreensaver.h"

#include "settings_file.h"
#include "xscreensaver_list.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace fw::x11 {

namespace {

// Where XScreenSaver's packages put its app-defaults file.
const char* const kAppDefaults[] = {"/etc/X11/app-defaults/XScreenSaver",
                                    "/usr/share/X11/app-defaults/XScreenSaver"};
// Larger than any list of display modes; a larger file is not the daemon's.
constexpr size_t kMaxFileBytes = size_t(16) << 20;

// The whole file, or nothing when it cannot be read; errno says why.
std::optional<std::string> ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, size_t(in.gcount()));
        if (text.size() > kMaxFileBytes) {
            errno = EFBIG;
            return std::nullopt;
        }
    }
    if (in.bad())
        return std::nullopt;
    return text;
}

// Written beside it and renamed over it, so that the daemon never reads half a file.
bool WriteWhole(const std::string& path, const std::string& text, mode_t mode)
{
    const std::string part = path + ".vorlix-part";
    std::FILE* f = std::fopen(part.c_str(), "wb");
    if (!f)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size() &&
                         std::fflush(f) == 0 && fchmod(fileno(f), mode) == 0 &&
                         fsync(fileno(f)) == 0;
    const bool closed = std::fclose(f) == 0;
    if (written && closed && std::rename(part.c_str(), path.c_str()) == 0)
        return true;
    const int why = errno;
    std::remove(part.c_str());
    errno = why;
    return false;
}

std::optional<std::string> DefaultList(std::string& from)
{
    for (const char* path : kAppDefaults)
        if (std::optional<std::string> text = ReadWhole(path)) {
            from = path;
            return ListFromDefaults(*text);
        }
    return std::nullopt;
}

}  // namespace

int AddToUserList(const std::string& program, const std::string& command)
{
    std::string path = HomeFolder() + "/.xscreensaver";
    // A link (to a file kept with the user's other settings) stays a link.
    if (char* real = realpath(path.c_str(), nullptr)) {
        path = real;
        std::free(real);
    }
    struct stat st = {};
    const bool exists = stat(path.c_str(), &st) == 0;
    std::optional<std::string> text;
    std::string from = path;
    if (exists)
        text = ReadWhole(path);
    else if (errno == ENOENT && !(text = DefaultList(from))) {
        std::fprintf(stderr, "%s: there is no %s, and XScreenSaver's defaults (%s) give no list of "
                     "display modes to start it from: is XScreenSaver installed?\n",
                     program.c_str(), path.c_str(), kAppDefaults[0]);
        return 1;
    }
    if (!text) {
        std::fprintf(stderr, "%s: cannot read %s: %s\n", program.c_str(), from.c_str(),
                     std::strerror(errno));
        return 1;
    }
    if (ListsProgram(*text, program)) {
        std::printf("%s is already among the display modes of %s\n", program.c_str(),
                    path.c_str());
        return 0;
    }
    if (!WriteWhole(path, WithProgramAdded(*text, command), exists ? st.st_mode & 07777 : 0644)) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", program.c_str(), path.c_str(),
                     std::strerror(errno));
        return 1;
    }
    std::printf("%s is now among the display modes of %s%s; pick it in xscreensaver-settings\n",
                program.c_str(), path.c_str(),
                exists ? "" : (", made from " + from).c_str());
    return 0;
}

}  // namespace fw::x11
