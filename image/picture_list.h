// The pictures of a folder: the files in it and in all its subfolders whose names end in one of
// the picture extensions. Hidden and system files and folders are left out, and a folder that is
// reached again (through a link or a junction) is not gone through again, so that a folder
// linked into itself is no loop.
#pragma once
#include <optional>
#include <random>
#include <string>
#include <vector>

// Every picture, folder by folder, appended to pictures; false when the folder itself cannot be
// opened.
bool ListPictures(const std::string& folder, std::vector<std::string>& pictures);

// One picture, found by going down from the folder at random and listing only the folders on
// the way, so that the first showing need not wait for a large folder to be listed; nothing
// when the folder holds none.
std::optional<std::string> AnyPicture(const std::string& folder, std::minstd_rand& random);
