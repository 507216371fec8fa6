#include "file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fw {

std::FILE* OpenFileForRead(const std::string& utf8Path)
{
    const int fd = open(utf8Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return nullptr;
    }
    // Blocking reads again: what non-blocking means for a regular file is left open by POSIX.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = fdopen(fd, "rb");
    if (!file)
        close(fd);
    return file;
}

bool SeekFile(std::FILE* file, uint64_t offset)
{
    return offset <= uint64_t(INT64_MAX) && fseeko(file, off_t(offset), SEEK_SET) == 0;
}

bool IsOtherThanFile(const std::string& utf8Path)
{
    struct stat st;
    return stat(utf8Path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

}  // namespace fw
