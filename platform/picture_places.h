// Where this system keeps the pictures a first showing may take, and how its user names one.
#pragma once
#include <string>

namespace fw {

struct PicturePlaces {
    // A picture or folder named before the settings had one, taken when it exists: on Windows
    // the placeholder the settings have always named, on Linux XScreenSaver's picture folder.
    // Empty when there is none.
    std::string preset;
    std::string pictures;   // the user's pictures folder
    std::string sample;     // the sample picture that comes with the program
};

PicturePlaces FirstPicturePlaces();

// A stored path with what the system's users write for a folder filled in: %NAME% on Windows,
// a leading ~ on Linux.
std::string ExpandPath(const std::string& utf8Path);

// Where the user chooses the picture, as said after "Choose a picture ": "in the screen
// saver's settings" on Windows; on Linux the ways there are, over two lines.
std::string WhereToChoosePicture();

}  // namespace fw
