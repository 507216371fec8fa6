#include "file.h"

#include "sample_picture.h"
#include "utf.h"

namespace fw {

std::FILE* OpenFileForRead(const std::string& utf8Path)
{
    if (utf8Path == kSamplePicturePath)
        return OpenSamplePicture();
    return _wfopen(Widen(utf8Path).c_str(), L"rb");
}

}  // namespace fw
