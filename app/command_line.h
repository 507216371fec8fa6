// The choice of run by the command line.
#pragma once
#include <string>
#include <vector>

enum class RunMode { kConfigure, kPreview, kFullScreen, kNone };

struct RunChoice {
    RunMode mode = RunMode::kNone;
    // The preview's parent, or the owner of the configuration dialog ("/c:<handle>"); 0 if none.
    long handle = 0;
    bool hasHandle = false;
};

RunChoice ParseCommandLine(const std::vector<std::string>& args);

// Decimal conversion as the C library's atol makes it (white space, one sign, digits), with
// wrap-around instead of overflow.
long ParseDecimal(const std::string& text);
