#include "config/picture_setting.h"

#include "image/picture_list.h"
#include "platform/file.h"
#include "platform/folder.h"
#include "platform/picture_places.h"

#include <cstdio>

namespace {

bool Exists(const std::string& path)
{
    if (fw::IsFolder(path))
        return true;
    std::FILE* file = fw::OpenFileForRead(path);
    if (file)
        std::fclose(file);
    return file != nullptr;
}

// One picture is enough: the look stops at the first folder that holds one.
bool HoldsPicture(const std::string& folder)
{
    PictureWalk walk;
    if (!walk.Start(folder))
        return false;
    while (walk.Pictures().empty() && !walk.Go(1)) {
    }
    return !walk.Pictures().empty();
}

// The preset when it exists, else the pictures folder when it holds a picture, else the sample.
std::string FirstPicture()
{
    const fw::PicturePlaces places = fw::FirstPicturePlaces();
    if (!places.preset.empty() && Exists(places.preset))
        return places.preset;
    if (!places.pictures.empty() && HoldsPicture(places.pictures))
        return places.pictures;
    return places.sample;
}

}  // namespace

std::string PictureSetting(const std::optional<std::string>& stored)
{
    return stored ? *stored : FirstPicture();
}
