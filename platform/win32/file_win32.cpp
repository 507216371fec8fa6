#include "file.h"

#include "handle_stream.h"
#include "sample_picture.h"
#include "utf.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

namespace fw {

namespace {

// Shared as the C library's own open shares a file, so that a file being written still reads.
HANDLE OpenForRead(const std::string& utf8Path)
{
    return CreateFileW(Widen(utf8Path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

// A device or a pipe opens as a file does; only its type tells it apart.
std::FILE* OpenFileForRead(const std::string& utf8Path)
{
    if (utf8Path == kSamplePicturePath)
        return OpenSamplePicture();
    HANDLE handle = OpenForRead(utf8Path);
    if (handle == INVALID_HANDLE_VALUE)
        return nullptr;
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        return nullptr;
    }
    return ReadStreamOf(handle);
}

std::FILE* ReadStreamOf(HANDLE handle)
{
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        return nullptr;
    }
    std::FILE* stream = _fdopen(fd, "rb");
    if (!stream)
        _close(fd);
    return stream;
}

bool SeekFile(std::FILE* file, uint64_t offset)
{
    return offset <= uint64_t(INT64_MAX) &&
           _fseeki64(file, static_cast<long long>(offset), SEEK_SET) == 0;
}

bool IsOtherThanFile(const std::string& utf8Path)
{
    const DWORD attributes = GetFileAttributesW(Widen(utf8Path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return true;
    HANDLE handle = OpenForRead(utf8Path);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    const bool file = GetFileType(handle) == FILE_TYPE_DISK;
    CloseHandle(handle);
    return !file;
}

}  // namespace fw
