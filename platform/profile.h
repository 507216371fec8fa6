// The backends' store of settings: a key path below HKEY_CURRENT_USER, opened and closed again by
// every call. Writes, and reads with KeyAccess::kReadWrite, open every level with read and write
// access and create what is missing; reads with KeyAccess::kReadOnly ask for reading only and
// create nothing, so that a key the user may only read still gives its values.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace fw {

using KeyPath = std::vector<std::string>;

enum class KeyAccess { kReadOnly, kReadWrite };

std::optional<int> ProfileReadInt(const KeyPath& path, const std::string& name, KeyAccess access);
// A string as it is stored, for expansion or not: its user fills in its variables.
std::optional<std::string> ProfileReadString(const KeyPath& path, const std::string& name,
                                             KeyAccess access);
// On failure, error holds the system's words for why.
bool ProfileWriteInt(const KeyPath& path, const std::string& name, int value, std::string& error);
bool ProfileWriteString(const KeyPath& path, const std::string& name, const std::string& value,
                        std::string& error);

}  // namespace fw
