// Small files the program keeps for itself between runs, by name, in the user's own place for
// such state (the backends say where). A reader never sees a file half written.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace fw {

// The whole file; nothing when it is missing, is not a regular file, cannot be read or holds
// more than maxBytes.
std::optional<std::string> ReadStateFile(const std::string& name, size_t maxBytes);
// Replaces the file whole, making its folder when it is missing; false when that fails.
bool WriteStateFile(const std::string& name, const std::string& contents);

}  // namespace fw
