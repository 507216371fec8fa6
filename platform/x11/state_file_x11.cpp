// State files live in $XDG_STATE_HOME/vorlix/ (~/.local/state/vorlix/ when it is unset), by the
// XDG base directory rules. A file is replaced by writing a temporary one beside it and renaming
// it over the old, so that a run ended halfway leaves the old file or the new, whole.
#include "state_file.h"

#include "file.h"
#include "settings_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fw {

namespace {

std::string StateFolder()
{
    // Only an absolute path counts, as for XDG_CONFIG_HOME.
    const char* state = std::getenv("XDG_STATE_HOME");
    const std::string base = state && state[0] == '/' ? state : x11::HomeFolder() + "/.local/state";
    return base + "/vorlix";
}

// Makes the folder and the missing ones above it, for the user alone.
bool MakeFolders(const std::string& folder)
{
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            return true;
    }
}

bool WriteAll(int fd, const std::string& contents)
{
    for (size_t done = 0; done < contents.size();) {
        const ssize_t n = write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadStateFile(const std::string& name, size_t maxBytes)
{
    // A regular file only, opened without blocking: a named pipe in its place must not hold up
    // the read.
    std::FILE* file = OpenFileForRead(StateFolder() + "/" + name);
    if (!file)
        return std::nullopt;
    std::optional<std::string> text(std::in_place);
    char buffer[65536];
    for (size_t n; text && (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        if (text->size() + n > maxBytes)
            text.reset();
        else
            text->append(buffer, n);
    }
    if (std::ferror(file))
        text.reset();
    std::fclose(file);
    return text;
}

bool WriteStateFile(const std::string& name, const std::string& contents)
{
    const std::string folder = StateFolder();
    if (!MakeFolders(folder))
        return false;
    const std::string path = folder + "/" + name;
    // Another run may be writing the same file: each writes a temporary file of its own.
    const std::string temporary = path + ".tmp" + std::to_string(getpid());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                        0600);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, contents);
    if (close(fd) != 0 || !written || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace fw
