// The places are the test's; paths are expanded as on Windows, from the process's environment.
#include "picture_places.h"

#include "test_hooks.h"

#include <cstdlib>

namespace fw {

PicturePlaces FirstPicturePlaces()
{
    return headless::State().picturePlaces;
}

// %NAME% becomes the variable's value; a name that is not set, or a lone %, stays as it is.
std::string ExpandPath(const std::string& utf8Path)
{
    std::string out;
    size_t at = 0;
    for (;;) {
        const size_t open = utf8Path.find('%', at);
        const size_t close = open == std::string::npos ? open : utf8Path.find('%', open + 1);
        if (close == std::string::npos)
            return out + utf8Path.substr(at);
        const std::string reference = utf8Path.substr(open, close - open + 1);
        const char* value = std::getenv(reference.substr(1, reference.size() - 2).c_str());
        out += utf8Path.substr(at, open - at) + (value ? value : reference);
        at = close + 1;
    }
}

std::string WhereToChoosePicture()
{
    return "in the screen saver's settings";
}

}  // namespace fw
