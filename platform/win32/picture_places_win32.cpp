/*
 * Names the places for a first picture and expands environment variables in a path. Neither job
 * reports an error: a Pictures folder that cannot be found becomes an empty string, and a path
 * that cannot be expanded comes back as it was given.
 */
#include "picture_places.h"

#include "backend_sys.h"
#include "sample_picture.h"
#include "system_dll.h"
#include "utf.h"

#include <shlobj.h>

namespace fw {

namespace {

// The shell is loaded only for a first showing, which alone asks.
std::string PicturesFolder()
{
    auto getFolderPath =
        SystemFunction<decltype(SHGetFolderPathW)>(L"shell32.dll", "SHGetFolderPathW");
    wchar_t path[MAX_PATH] = {};
    if (!getFolderPath ||
        FAILED(getFolderPath(nullptr, CSIDL_MYPICTURES, nullptr, SHGFP_TYPE_CURRENT, path)))
        return "";
    return Narrow(path);
}

}  // namespace

PicturePlaces FirstPicturePlaces()
{
    return {"C:\\NEED_A_.GIF", PicturesFolder(), kSamplePicturePath};
}

std::string ExpandPath(const std::string& utf8Path)
{
    const std::wstring value = Widen(utf8Path);
    // The first call only measures: a result of C:\a gives n = 5, and 4 characters remain after
    // the resize.
    DWORD n = ExpandEnvironmentStringsW(value.c_str(), nullptr, 0);
    if (n == 0)
        return utf8Path;
    std::wstring out(n, L'\0');
    n = ExpandEnvironmentStringsW(value.c_str(), out.data(), n);
    // A variable that grew between the calls makes n larger than the buffer, whose contents are
    // then not used.
    if (n == 0 || n > out.size())
        return utf8Path;
    out.resize(n - 1);   // the count includes the terminating zero
    return Narrow(out);
}

std::string WhereToChoosePicture()
{
    return "in the screen saver's settings";
}

}  // namespace fw
