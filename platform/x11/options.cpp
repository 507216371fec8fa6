/*
 * Turns the command line into a Launch, writes the usage text and checks the lines of the settings
 * file. All three walk the same tables of styles and choices, so a new row there reaches parsing,
 * help and checking together. Parsing stops at the first error and gathers settings as pairs of
 * name and text, in the order given, without applying them. The check reads numbers with the same
 * ParseSettingNumber as the profile code, so it complains of the values that reading would turn
 * down.
 */
#include "options.h"

#include "settings_file.h"

#include "saver/styles.h"

#include <vector>

namespace fw::x11 {

namespace {

// The option is written without its dashes, the value as the settings file would hold it, and the
// last text is what the usage prints beside the option.
struct ChoiceOption {
    const char* option;
    const char* value;
    const char* what;
};

// A setting chosen by one option for each of its values.
struct Choice {
    const char* setting;
    const char* heading;
    std::vector<ChoiceOption> options;
};

// Option names here share one space with the fixed options and the styles, which ParseOptions
// tries first, so a name used twice would never reach this table.
const Choice kChoices[] = {
    {"FitMode", "The picture's size, one of:",
     {{"own-size", "0", "at its own size, shrunk to the height when taller"},
      {"fit", "1", "enlarged or shrunk to fit the screen whole"},
      {"fill", "2", "enlarged or shrunk to cover the screen, cut at the edges"}}},
    {"MultiMonitor", "With several monitors, one of:",
     {{"same-picture", "0", "the same picture on every monitor"},
      {"each-monitor", "1", "each monitor a picture of its own from the folder"}}},
};

struct NumberOption {
    const char* option;
    const char* value;
};

// A row here serves parsing and the settings file check, but the usage text names these options by
// hand and needs its own line.
const NumberOption kNumbers[] = {{"delay", "Delay"}, {"granularity", "Granularity"}};

// Both the -picture option and KindOfSetting use this name; the usage text spells it out again.
const char kPictureValue[] = "GIFName";

// Seconds with at most three decimals, as the settings panel writes them, in milliseconds.
std::optional<int> ParseSeconds(const std::string& text)
{
    // Without a point, find gives npos and substr then takes the whole text: "2" has the whole "2"
    // and an empty part. A second point stays in the part, where the digit test refuses it.
    const size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string part = point == std::string::npos ? "" : text.substr(point + 1);
    const auto digits = [](const std::string& s) {
        return s.find_first_not_of("0123456789") == std::string::npos;
    };
    // One side of the point may be missing, so ".5" and "5." both pass, but not both sides. Signs
    // and spaces are not digits and are refused. Six digits at most keep the result at 999999999
    // or below, which fits an int and keeps stoi from throwing.
    if ((whole.empty() && part.empty()) || whole.size() > 6 || part.size() > 3 ||
        !digits(whole) || !digits(part))
        return std::nullopt;
    const int ms = whole.empty() ? 0 : std::stoi(whole) * 1000;
    // Padding with zeros on the right makes the decimals thousandths: "5" becomes "500", so 1.5
    // gives 1500, while "05" becomes "050", so 1.05 gives 1050.
    return ms + (part.empty() ? 0 : std::stoi((part + "00").substr(0, 3)));
}

// The option's name without its one or two leading dashes; empty when it has none.
std::string OptionName(const std::string& arg)
{
    // A bare word or a single dash gives an empty name, which ParseOptions then reports as an
    // unknown option.
    if (arg.size() < 2 || arg[0] != '-')
        return {};
    return arg.substr(arg[1] == '-' ? 2 : 1);
}

int StyleCount(bool erasing)
{
    int count = 0;
    for (const Style& s : kStyles)
        count += s.erases == erasing;
    return count;
}

std::string CountWord(int n)
{
    const char* const kWords[] = {"no",    "one",  "two", "three", "four",   "five",  "six",
                                  "seven", "eight", "nine", "ten", "eleven", "twelve"};
    // Twelve is the last number with a word; 13 comes out as digits.
    return n >= 0 && n <= 12 ? kWords[n] : std::to_string(n);
}

// The options that choose a style, one or the other.
bool TakeStyle(const std::string& name, Launch& launch)
{
    // The prefix is taken off before the table is searched, so a style's own option name must not
    // begin with "no-".
    const bool off = name.compare(0, 3, "no-") == 0;
    const std::string style = off ? name.substr(3) : name;
    for (const Style& s : kStyles)
        if (style == s.option) {
            launch.settings.emplace_back(s.value, off ? "0" : "1");
            return true;
        }
    return false;
}

// Whether a settings file value of that name is a number, a text, or no value of the program's.
enum class SettingKind { kUnknown, kNumber, kText };

// Styles and choices count as numbers because their values are written as digits, such as "0" and
// "1"; only the picture is text.
SettingKind KindOfSetting(const std::string& name)
{
    const auto same = [&](const char* known) { return SameSettingName(name, known); };
    if (same(kPictureValue))
        return SettingKind::kText;
    for (const NumberOption& n : kNumbers)
        if (same(n.value))
            return SettingKind::kNumber;
    for (const Style& s : kStyles)
        if (same(s.value))
            return SettingKind::kNumber;
    for (const Choice& c : kChoices)
        if (same(c.setting))
            return SettingKind::kNumber;
    return SettingKind::kUnknown;
}

// One line of the usage text: the option, then what it does.
std::string OptionLine(const char* option, const char* what)
{
    std::string line = std::string("  -") + option;
    // Pads the option to column 23, where the fixed lines of the usage text start their
    // descriptions too. The two spaces and the dash take three places, so a name of more than 19
    // letters would touch its description or be cut.
    line.resize(23, ' ');
    return line + what + "\n";
}

bool TakeChoice(const std::string& name, Launch& launch)
{
    for (const Choice& c : kChoices)
        for (const ChoiceOption& o : c.options)
            if (name == o.option) {
                launch.settings.emplace_back(c.setting, o.value);
                return true;
            }
    return false;
}

}  // namespace

std::optional<unsigned long> ParseWindowId(const std::string& text)
{
    // A bare "0x" is too short to count as hexadecimal and then fails on its x as a decimal digit.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string digits = hex ? text.substr(2) : text;
    if (digits.empty() || digits.size() > 10)
        return std::nullopt;
    unsigned long value = 0;
    for (char c : digits) {
        const bool dec = c >= '0' && c <= '9';
        // Letters count as digits only after 0x: "0x1a" gives 1 * 16 + 10 = 26, while "1a" is
        // refused.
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

// The other fields mean something only while error is empty: after a bad value they may hold a
// filler, such as a window of 0 or a Delay of "0".
Launch ParseOptions(const std::vector<std::string>& args, const char* xscreensaverWindow)
{
    Launch launch;
    bool runGiven = false;
    for (size_t i = 1; i < args.size() && launch.error.empty(); ++i) {
        const std::string name = OptionName(args[i]);
        const bool hasValue = i + 1 < args.size();
        // Takes the next argument whatever it looks like, even with a leading dash, and moves i
        // onto it, so the loop passes over it and args[i - 1] is then the option itself. With
        // nothing left it sets the error and leaves i alone; the branches test error before
        // writing their own, so this message stays.
        auto value = [&]() -> std::string {
            if (!hasValue) {
                launch.error = "option " + args[i] + " needs a value";
                return {};
            }
            return args[++i];
        };
        if (name == "help" || name == "h") {
            launch.help = true;
        } else if (name == "add-to-xscreensaver") {
            launch.addToXScreenSaver = true;
        } else if (name == "display") {
            launch.display = value();
        } else if (name == "fps") {
            // Accepted as every display mode accepts it; a frame rate drawn would spoil the show.
        } else if (name == "delay-seconds") {
            const std::string text = value();
            const std::optional<int> ms = ParseSeconds(text);
            if (launch.error.empty() && !ms)
                launch.error = "not a number of seconds for " + args[i - 1] + ": " + text;
            // Stored under the same name as -delay, which is in milliseconds: "-delay-seconds 0.3"
            // gives Delay "300".
            launch.settings.emplace_back("Delay", std::to_string(ms.value_or(0)));
        } else if (name == "root") {
            // The last of -root, -fullscreen and -window-id decides. After "-window-id 5 -root"
            // window still holds 5, but run no longer points to it.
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
            // An empty path is accepted: Lookup in profile_x11.cpp lets an empty override give way
            // to the file's value.
            launch.settings.emplace_back(kPictureValue, path);
        } else if (TakeStyle(name, launch) || TakeChoice(name, launch)) {
        } else {
            // Keeps a number option from being reported as unknown below, once value() has moved i
            // on.
            bool number = false;
            for (const NumberOption& n : kNumbers)
                if (name == n.option) {
                    number = true;
                    const std::string text = value();
                    // The number is only tested here; the text goes on as it was typed.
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
        // After -fullscreen or -window-id the variable is not even parsed, so a malformed one
        // refuses nothing then. An empty variable counts as unset.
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
    // VORLIX_SAMPLE_PICTURE has to be a string literal, since it is joined to its neighbours at
    // compile time. The defaults in brackets are plain text and must be kept in step by hand.
    std::string text =
        "usage: " + program + " [options]\n"
        "Reveals a picture again and again on a black screen, in " + CountWord(StyleCount(false)) +
        " drawing and " + CountWord(StyleCount(true)) + "\n"
        "erasing styles.\n"
        "\n"
        "Where it runs (a window of its own, ended by closing it, q or Escape, by default):\n"
        "  -window-id ID        draw into the window ID (decimal, or hexadecimal after 0x) for\n"
        "                       as long as it exists; also when XSCREENSAVER_WINDOW names it\n"
        "  -root                draw into the root window\n"
        "  -fullscreen          cover every monitor; ended by a key, a button or a movement\n"
        "  -display NAME        the X display to use ($DISPLAY by default)\n"
        "  -fps                 accepted and ignored: no frame rate is drawn over the picture\n"
        "\n"
        "Settings (they replace those of $XDG_CONFIG_HOME/vorlix/vorlix.conf):\n"
        "  -picture PATH        the picture shown (GIF, JPEG, PNG, BMP or TIFF), or a folder\n"
        "                       whose pictures are shown one per showing. When neither it\n"
        "                       nor GIFName in the file names one: XScreenSaver's picture\n"
        "                       folder (imageDirectory in ~/.xscreensaver) when it exists,\n"
        "                       else the pictures folder (XDG_PICTURES_DIR, else ~/Pictures)\n"
        "                       when it holds a picture, else the sample picture\n"
        "                       " VORLIX_SAMPLE_PICTURE "\n"
        "  -delay MS            pause after each presentation, in milliseconds (300)\n"
        "  -delay-seconds S     the same in seconds, with at most three decimals (0.3)\n"
        "  -granularity N       effect steps between presentations (50)\n";
    for (const Choice& c : kChoices) {
        text += std::string("  ") + c.heading + "\n";
        for (const ChoiceOption& o : c.options)
            text += OptionLine(o.option, o.what);
    }
    text += "  Each style on (-NAME) or off (-no-NAME), all on by default:\n";
    // The drawing styles, then the erasing ones, each in the scheduler's order.
    for (bool erases : {false, true})
        for (int pick = 0; pick < kStyleCount; ++pick) {
            // The table is walked once for each kind, and the styles of the other kind are
            // skipped.
            const Style& s = kStyles[StyleAtPick(pick)];
            if (s.erases == erases)
                text += OptionLine(s.option, (std::string(erases ? "erasing" : "drawing") +
                                              " style " + s.caption).c_str());
        }
    text +=
        "\n"
        "  -add-to-xscreensaver list the program among the display modes of ~/.xscreensaver\n"
        "                       (made from XScreenSaver's defaults when there is none)\n"
        "  -help                this text\n"
        "Every option may also start with two dashes.\n";
    return text;
}

std::vector<std::string> SettingsFileProblems(const std::string& text, const std::string& path)
{
    std::vector<std::string> problems;
    ForEachSettingLine(text, [&](int line, const std::string& name,
                                 const std::optional<std::string>& value) {
        const std::string where = path + ":" + std::to_string(line) + ": ";
        const SettingKind kind = KindOfSetting(name);
        if (!value)
            problems.push_back(where + "not a Name=value line; it is ignored");
        else if (name.empty())
            problems.push_back(where + "a value without a name; the line is ignored");
        else if (kind == SettingKind::kUnknown)
            problems.push_back(where + "no setting is named " + name + "; the line is ignored");
        else if (kind == SettingKind::kNumber && !ParseSettingNumber(*value))
            problems.push_back(where + "not a number for " + name + ": " + *value +
                               "; the default is used");
    });
    return problems;
}

}  // namespace fw::x11
