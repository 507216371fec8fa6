/*
 * Fills a map from command name to function before wmain runs, through global DriverCommand
 * objects, then runs the one named by the first argument and returns its result. An unknown or
 * absent name lists the usages on standard error and returns 2.
 */
#include "driver.h"

#include <cstdarg>
#include <fcntl.h>
#include <io.h>
#include <cstdio>
#include <map>

namespace {

struct Entry {
    const wchar_t* usage;
    CommandFn fn;
};

std::map<std::wstring, Entry>& Commands()
{
    // Built on first use, so constructors in other files can register whatever order the files
    // initialise in.
    static std::map<std::wstring, Entry> commands;
    return commands;
}

}  // namespace

DriverCommand::DriverCommand(const wchar_t* name, const wchar_t* usage, CommandFn fn)
{
    Commands()[name] = {usage, fn};
}

void Say(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vfprintf(stdout, format, args);
    va_end(args);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int wmain(int argc, wchar_t** argv)
{
    _setmode(_fileno(stdout), _O_BINARY);   // plain \n line ends for the scripts
    if (argc >= 2) {
        auto found = Commands().find(argv[1]);
        if (found != Commands().end())
            return found->second.fn(Args(argv + 2, argv + argc));
    }
    for (auto& [name, entry] : Commands())
        std::fprintf(stderr, "wine_driver %ls %ls\n", name.c_str(), entry.usage);
    return 2;
}
