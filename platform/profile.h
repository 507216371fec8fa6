// The backends' store of settings: a key path below HKEY_CURRENT_USER, opened or created with
// read and write access and closed again by every call.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace fw {

using KeyPath = std::vector<std::string>;

std::optional<int> ProfileReadInt(const KeyPath& path, const std::string& name);
std::optional<std::string> ProfileReadString(const KeyPath& path, const std::string& name);
bool ProfileWriteInt(const KeyPath& path, const std::string& name, int value);
bool ProfileWriteString(const KeyPath& path, const std::string& name, const std::string& value);

}  // namespace fw
