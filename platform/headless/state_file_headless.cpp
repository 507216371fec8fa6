// The tests' state files are kept in memory, so that no test touches the machine's own.
#include "state_file.h"

#include "test_hooks.h"

namespace fw {

std::optional<std::string> ReadStateFile(const std::string& name, size_t maxBytes)
{
    const auto& files = headless::State().stateFiles;
    const auto found = files.find(name);
    if (found == files.end() || found->second.size() > maxBytes)
        return std::nullopt;
    return found->second;
}

bool WriteStateFile(const std::string& name, const std::string& contents)
{
    headless::State().stateFiles[name] = contents;
    return true;
}

}  // namespace fw
