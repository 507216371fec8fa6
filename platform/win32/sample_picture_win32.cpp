#include "sample_picture.h"

#include "backend_sys.h"
#include "handle_stream.h"
#include "res/resource.h"

namespace fw {

namespace {

// The resource's bytes, which stay mapped for the program's life.
bool SampleBytes(const void*& data, DWORD& size)
{
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(IDR_SAMPLE_PICTURE), RT_RCDATA);
    HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    data = loaded ? LockResource(loaded) : nullptr;
    size = found ? SizeofResource(nullptr, found) : 0;
    return data != nullptr && size > 0;
}

// A temporary file that the system deletes when its last handle is closed.
HANDLE CreateDeletedOnClose()
{
    wchar_t folder[MAX_PATH + 1] = {};
    wchar_t path[MAX_PATH + 1] = {};
    if (!GetTempPathW(MAX_PATH + 1, folder) || !GetTempFileNameW(folder, L"vlx", 0, path))
        return INVALID_HANDLE_VALUE;
    HANDLE file = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        DeleteFileW(path);
    return file;
}

}  // namespace

// The readers take a file: the bytes go into one that is gone again when it is closed.
std::FILE* OpenSamplePicture()
{
    const void* data = nullptr;
    DWORD size = 0;
    if (!SampleBytes(data, size))
        return nullptr;
    HANDLE file = CreateDeletedOnClose();
    if (file == INVALID_HANDLE_VALUE)
        return nullptr;
    DWORD written = 0;
    const bool filled = WriteFile(file, data, size, &written, nullptr) && written == size &&
                        SetFilePointer(file, 0, nullptr, FILE_BEGIN) == 0;
    if (!filled) {
        CloseHandle(file);
        return nullptr;
    }
    return ReadStreamOf(file);
}

}  // namespace fw
