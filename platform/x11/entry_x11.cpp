// The Linux program's entry point: the options become the program's own command line (a window
// to draw into becomes the preview run inside it, the full screen the full-screen run) and the
// settings they give replace the settings file's.
#include "add_to_xscreensaver.h"
#include "app.h"
#include "options.h"
#include "settings_file.h"
#include "utf8_text.h"
#include "wnd.h"
#include "x11_backend.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// A run without options shows the show in a window of this size, which the user may change.
const int kOwnWindowWidth = 400;
const int kOwnWindowHeight = 300;

std::string BaseName(const char* path)
{
    std::string name = path ? path : "vorlix";
    const size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// The entry for ~/.xscreensaver: the name alone when the daemon finds the program by it, else
// the program's whole path.
std::string XScreenSaverCommand(const std::string& program)
{
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string path = n > 0 ? std::string(self, size_t(n)) : program;
    const bool found = path == std::string(XSCREENSAVER_HACK_DIR) + "/" + program;
    return (found ? program : path) + " --root";
}

// The settings file's lines that are not understood, each said once at the start.
void ReportSettingsFile(const std::string& program)
{
    using namespace fw::x11;
    const std::string path = SettingsFilePath(program, program);
    for (const std::string& problem : SettingsFileProblems(ReadSettingsFile(path), path))
        std::fprintf(stderr, "%s: %s\n", program.c_str(), ValidUtf8(problem).c_str());
}

// A picture's read may still run on its thread: the program ends without waiting for it, and
// without running destructors under it.
int Finish(int exitCode)
{
    std::fflush(nullptr);
    _exit(exitCode);
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace fw::x11;
    const std::string program = BaseName(argc > 0 ? argv[0] : nullptr);
    const Launch launch = ParseOptions(std::vector<std::string>(argv, argv + argc),
                                       std::getenv("XSCREENSAVER_WINDOW"));
    if (!launch.error.empty()) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), launch.error.c_str(),
                     UsageText(program).c_str());
        return 2;
    }
    if (launch.help) {
        std::fputs(UsageText(program).c_str(), stdout);
        return 0;
    }
    if (launch.addToXScreenSaver)
        return AddToUserList(program, XScreenSaverCommand(program));
    fw::App* pApp = fw::App::Get();
    if (!pApp)
        return 0;
    ReportSettingsFile(program);
    for (const auto& [name, value] : launch.settings)
        SetSettingOverride(name, value);
    const char* display = launch.display.empty() ? std::getenv("DISPLAY") : launch.display.c_str();
    if (!Connect(display)) {
        std::fprintf(stderr, "%s: cannot open the display %s\n", program.c_str(),
                     display ? display : "(DISPLAY is not set)");
        return 1;
    }
    if (const std::string why = UnsupportedVisual(); !why.empty()) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), why.c_str());
        return 1;
    }
    CatchEndSignals();

    pApp->m_args = {argc > 0 ? argv[0] : "vorlix"};
    ::Window window = 0;
    switch (launch.run) {
    case Launch::kFullScreen:
        pApp->m_args.push_back("/s");
        return Finish(pApp->Run());
    case Launch::kWindow:
        window = launch.window;
        if (!fw::IsWindowHandle(HandleOf(window)))
            std::fprintf(stderr, "%s: there is no window 0x%lx\n", program.c_str(), window);
        break;
    case Launch::kRoot:
        window = X().root;
        break;
    case Launch::kOwnWindow:
        window = CreateHostWindow(kOwnWindowWidth, kOwnWindowHeight, "Vorlix");
        break;
    }
    pApp->m_args.push_back("/p");
    pApp->m_args.push_back(std::to_string(window));
    return Finish(pApp->Run());
}
