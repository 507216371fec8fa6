// The profile operations on the settings file: every read reads the file again, as every
// registry call opens its key again, and creates nothing. The program never writes the file:
// it is the user's.
#include "profile.h"

#include "settings_file.h"

namespace fw {

namespace {

const char kNotWritten[] = "The settings file is written by hand, not by the program.";

// The key path's last two levels, the profile and the section, are the folder and the name. An
// empty value on the command line gives way to the file's.
std::optional<std::string> Lookup(const KeyPath& path, const std::string& name)
{
    std::optional<std::string> given = x11::SettingOverride(name);
    if (given && !given->empty())
        return given;
    if (path.size() < 2)
        return std::nullopt;
    const std::string file = x11::SettingsFilePath(path[path.size() - 2], path.back());
    return x11::FindSetting(x11::ReadSettingsFile(file), name);
}

}  // namespace

std::optional<int> ProfileReadInt(const KeyPath& path, const std::string& name, KeyAccess)
{
    std::optional<std::string> value = Lookup(path, name);
    return value ? x11::ParseSettingNumber(*value) : std::nullopt;
}

// As it is written: a leading ~ is filled in where the path is used. An empty value names
// nothing, on the command line too (the settings panel's empty picture box).
std::optional<std::string> ProfileReadString(const KeyPath& path, const std::string& name,
                                             KeyAccess)
{
    std::optional<std::string> value = Lookup(path, name);
    return value && !value->empty() ? value : std::nullopt;
}

bool ProfileWriteInt(const KeyPath&, const std::string&, int, std::string& error)
{
    error = kNotWritten;
    return false;
}

bool ProfileWriteString(const KeyPath&, const std::string&, const std::string&, std::string& error)
{
    error = kNotWritten;
    return false;
}

}  // namespace fw
