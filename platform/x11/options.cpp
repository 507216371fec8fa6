#include "options.h"

#include "settings_file.h"

namespace fw::x11 {

namespace {

struct StyleOption {
    const char* option;
    const char* value;
    const char* what;
};

const StyleOption kStyles[] = {
    {"tessell", "DoTessell", "drawing style Tessell"},
    {"squares", "DoSquare", "drawing style Squares"},
    {"3-color-squares", "DoPlanarSquare", "drawing style 3 Color Squares"},
    {"wipe", "DoWipe", "drawing style Wipe"},
    {"triangles", "DoTriangles", "drawing style Triangles"},
    {"3-color-triangles", "DoPlanarTriangles", "drawing style 3-Color Triangles"},
    {"erase-wipe", "EraseWipe", "erasing style Wipe"},
    {"erase-squares", "EraseSquares", "erasing style Squares"},
    {"erase-triangles", "EraseTriangles", "erasing style Triangles"},
};

// The picture's size, the stored FitMode's values.
const StyleOption kSizes[] = {
    {"own-size", "0", "at its own size, shrunk to the height when taller"},
    {"fit", "1", "enlarged or shrunk to fit the screen whole"},
    {"fill", "2", "enlarged or shrunk to cover the screen, cut at the edges"},
};

struct NumberOption {
    const char* option;
    const char* value;
};

const NumberOption kNumbers[] = {{"delay", "Delay"}, {"granularity", "Granularity"}};

// The option's name without its one or two leading dashes; empty when it has none.
std::string OptionName(const std::string& arg)
{
    if (arg.size() < 2 || arg[0] != '-')
        return {};
    return arg.substr(arg[1] == '-' ? 2 : 1);
}

// The options that choose a style, one or the other.
bool TakeStyle(const std::string& name, Launch& launch)
{
    const bool off = name.compare(0, 3, "no-") == 0;
    const std::string style = off ? name.substr(3) : name;
    for (const StyleOption& s : kStyles)
        if (style == s.option) {
            launch.settings.emplace_back(s.value, off ? "0" : "1");
            return true;
        }
    return false;
}

// One line of the usage text: the option, then what it does.
std::string OptionLine(const char* option, const char* what)
{
    std::string line = std::string("  -") + option;
    line.resize(23, ' ');
    return line + what + "\n";
}

bool TakeSize(const std::string& name, Launch& launch)
{
    for (const StyleOption& s : kSizes)
        if (name == s.option) {
            launch.settings.emplace_back("FitMode", s.value);
            return true;
        }
    return false;
}

}  // namespace

std::optional<unsigned long> ParseWindowId(const std::string& text)
{
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string digits = hex ? text.substr(2) : text;
    if (digits.empty() || digits.size() > 10)
        return std::nullopt;
    unsigned long value = 0;
    for (char c : digits) {
        const bool dec = c >= '0' && c <= '9';
        const int digit = dec ? c - '0' : !hex ? -1 : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0)
            return std::nullopt;
        value = value * (hex ? 16 : 10) + unsigned(digit);
    }
    // X ids have 29 bits.
    if (value == 0 || value >= (1ul << 29))
        return std::nullopt;
    return value;
}

Launch ParseOptions(const std::vector<std::string>& args, const char* xscreensaverWindow)
{
    Launch launch;
    bool runGiven = false;
    for (size_t i = 1; i < args.size() && launch.error.empty(); ++i) {
        const std::string name = OptionName(args[i]);
        const bool hasValue = i + 1 < args.size();
        auto value = [&]() -> std::string {
            if (!hasValue) {
                launch.error = "option " + args[i] + " needs a value";
                return {};
            }
            return args[++i];
        };
        if (name == "help" || name == "h") {
            launch.help = true;
        } else if (name == "root") {
            launch.run = Launch::kRoot;
            runGiven = true;
        } else if (name == "fullscreen") {
            launch.run = Launch::kFullScreen;
            runGiven = true;
        } else if (name == "window-id") {
            const std::string id = value();
            std::optional<unsigned long> window = ParseWindowId(id);
            if (launch.error.empty() && !window)
                launch.error = "not a window id: " + id;
            launch.run = Launch::kWindow;
            launch.window = window.value_or(0);
            runGiven = true;
        } else if (name == "picture") {
            const std::string path = value();
            launch.settings.emplace_back("GIFName", path);
        } else if (TakeStyle(name, launch) || TakeSize(name, launch)) {
        } else {
            bool number = false;
            for (const NumberOption& n : kNumbers)
                if (name == n.option) {
                    number = true;
                    const std::string text = value();
                    if (launch.error.empty() && !ParseSettingNumber(text))
                        launch.error = "not a number for " + args[i - 1] + ": " + text;
                    launch.settings.emplace_back(n.value, text);
                }
            if (!number)
                launch.error = "unknown option: " + args[i];
        }
    }
    // The daemon's window is its virtual root: -root names it too.
    if (launch.error.empty() && xscreensaverWindow && *xscreensaverWindow &&
        (!runGiven || launch.run == Launch::kRoot)) {
        std::optional<unsigned long> window = ParseWindowId(xscreensaverWindow);
        if (!window)
            launch.error =
                std::string("XSCREENSAVER_WINDOW is not a window id: ") + xscreensaverWindow;
        launch.run = Launch::kWindow;
        launch.window = window.value_or(0);
    }
    return launch;
}

std::string UsageText(const std::string& program)
{
    std::string text =
        "usage: " + program + " [options]\n"
        "Reveals a picture again and again on a black screen, in six drawing and three\n"
        "erasing styles.\n"
        "\n"
        "Where it runs (a window of its own, ended by closing it, q or Escape, by default):\n"
        "  -window-id ID        draw into the window ID (decimal, or hexadecimal after 0x) for\n"
        "                       as long as it exists; also when XSCREENSAVER_WINDOW names it\n"
        "  -root                draw into the root window\n"
        "  -fullscreen          cover every monitor; ended by a key, a button or a movement\n"
        "\n"
        "Settings (they replace those of $XDG_CONFIG_HOME/vorlix/vorlix.conf):\n"
        "  -picture PATH        the picture shown (GIF, JPEG, PNG, BMP or TIFF), or a folder\n"
        "                       whose pictures are shown one per showing\n"
        "  -delay MS            pause after each presentation, in milliseconds (300)\n"
        "  -granularity N       effect steps between presentations (50)\n"
        "  The picture's size, one of:\n";
    for (const StyleOption& s : kSizes)
        text += OptionLine(s.option, s.what);
    text += "  Each style on (-NAME) or off (-no-NAME), all on by default:\n";
    for (const StyleOption& s : kStyles)
        text += OptionLine(s.option, s.what);
    text += "\n  -help                this text\n";
    return text;
}

}  // namespace fw::x11
