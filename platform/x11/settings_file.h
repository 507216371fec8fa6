// The settings on Linux: the registry's values by their names in a file of "Name=value" lines,
// $XDG_CONFIG_HOME/<name>/<name>.conf (~/.config when unset), and the values the command line
// gives, which come first.
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace fw::x11 {

// Each line that is not blank or a comment (starting with '#' or ';'), numbered from 1, with its
// name and its value, blanks around them not counting; no value for a line without '='. A UTF-8
// byte-order mark before the first line is passed over.
void ForEachSettingLine(
    const std::string& text,
    const std::function<void(int, const std::string&, const std::optional<std::string>&)>& line);
// The text without the blanks around it.
std::string Trimmed(const std::string& s);
// Names compare as the registry's do, without regard to case.
bool SameSettingName(const std::string& a, const std::string& b);

// The value of the last line naming it; names compare as the registry's do, without regard to
// case, and blanks around the name and the value do not count. Lines that name nothing, and
// those starting with '#' or ';', are passed over.
std::optional<std::string> FindSetting(const std::string& text, const std::string& name);

// A number as a 32-bit registry value holds it: decimal with one sign, or hexadecimal after 0x,
// from -2^31 to 2^32 - 1 (above 2^31 - 1 it reads as negative, as a stored value does); nothing
// for anything else.
std::optional<int> ParseSettingNumber(const std::string& text);

// $HOME, or the user's home folder when it is unset.
std::string HomeFolder();
// $XDG_CONFIG_HOME, or ~/.config when it is unset.
std::string ConfigFolder();
// The settings file of the given folder and name, from the environment.
std::string SettingsFilePath(const std::string& folder, const std::string& name);
// At most the first megabyte of a regular file; empty when there is none or it cannot be read.
std::string ReadSettingsFile(const std::string& path);

// A value given on the command line, which replaces the file's.
void SetSettingOverride(const std::string& name, const std::string& value);
std::optional<std::string> SettingOverride(const std::string& name);

}  // namespace fw::x11
