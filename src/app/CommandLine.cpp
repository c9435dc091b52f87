#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "launch/Launch.h"

namespace Pylon {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Splits "a,b" into known feature names; an empty or unknown name is an error.
bool ParseFeatures(const std::string& text, std::vector<std::string>& out, std::string& error) {
    const auto& known = Tandem::Launch::FeatureNames();
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        std::string name = text.substr(start, comma == std::string::npos ? comma : comma - start);
        bool ok = name == "all" || std::find(known.begin(), known.end(), name) != known.end();
        if (!ok) {
            error = "--features: unknown feature \"" + name + "\" (known: all";
            for (std::string_view k : known) error += ", " + std::string(k);
            error += ")";
            return false;
        }
        out.push_back(name);
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args,
                                              std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        bool windowOption = false;
        if (!ParseWindowOption(args, i, cl, windowOption, error)) return std::nullopt;
        if (windowOption) continue;
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--frames") {
            int64_t n = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, n) || n < 0) {
                error = "--frames expects a whole number >= 0, got \"" + v + "\"";
                return std::nullopt;
            }
            cl.frames = n;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, s) || !std::isfinite(s) || s < 0) {
                error = "--seconds expects a number of seconds >= 0, got \"" + v + "\"";
                return std::nullopt;
            }
            cl.seconds = s;
        } else if (a == "--dt") {
            float s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, s) || !std::isfinite(s) || s <= 0 || s > 1) {
                error = "--dt expects a frame time in seconds, 0 < dt <= 1, got \"" + v + "\"";
                return std::nullopt;
            }
            cl.dt = s;
        } else if (a == "--data-dir") {
            if (!value(cl.dataDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(cl.assetsDir)) return std::nullopt;
        } else if (a == "--seed") {
            uint32_t s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, s)) {
                error = "--seed expects a whole number from 0 to 4294967295, got \"" + v + "\"";
                return std::nullopt;
            }
            cl.seed = s;
        } else if (a == "--script") {
            if (!value(cl.script)) return std::nullopt;
        } else if (a == "--autoplay") {
            cl.autoplay = true;
        } else if (a == "--ads") {
            if (!value(cl.ads)) return std::nullopt;
            if (cl.ads != "ready" && cl.ads != "unavailable") {
                error = "--ads expects \"ready\" or \"unavailable\", got \"" + cl.ads + "\"";
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            if (!value(cl.screenshot)) return std::nullopt;
        } else if (a == "--at-frame") {
            int64_t n = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, n) || n < 0) {
                error = "--at-frame expects a whole number >= 0, got \"" + v + "\"";
                return std::nullopt;
            }
            cl.atFrame = n;
        } else if (a == "--log-level") {
            if (!value(v)) return std::nullopt;
            if (!Platform::Log::ParseLevel(v, cl.logLevel)) {
                error = "--log-level expects info, warning or error, got \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--dev") {
            cl.dev = true;
        } else if (a == "--features") {
            if (!value(v)) return std::nullopt;
            if (!ParseFeatures(v, cl.features, error)) return std::nullopt;
        } else if (a == "--version") {
            cl.version = true;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    if (cl.frames && cl.seconds) {
        error = "--frames and --seconds cannot be used together";
        return std::nullopt;
    }
    if (cl.atFrame && cl.screenshot.empty()) {
        error = "--at-frame needs --screenshot FILE";
        return std::nullopt;
    }
    return cl;
}

std::string CommandLine::Usage() {
    return "usage: pylon [--headless] [--frames N | --seconds S] [--dt SECONDS]\n"
           "             [--data-dir DIR] [--assets DIR] [--seed N]\n"
           "             [--script FILE] [--autoplay] [--ads ready|unavailable]\n"
           "             [--screenshot FILE [--at-frame N]] [--log-level info|warning|error]\n"
           "             [--features LIST] [--dev] [--window WxH | --fullscreen]\n"
           "             [--version] [--help]\n"
           "\n"
           "  --headless        run without a window, with a fixed frame time\n"
           "  --frames N        stop after N frames\n"
           "  --seconds S       stop after S seconds of unscaled time\n"
           "  --dt SECONDS      frame time of a headless run (default 0.0166667)\n"
           "  --data-dir DIR    where the save, the log and analytics live\n"
           "                    (default $XDG_DATA_HOME/pylon or ~/.local/share/pylon)\n"
           "  --assets DIR      assets root (default: the assets folder next to the binary)\n"
           "  --seed N          seed of the random generator (default 2199032)\n"
           "  --script FILE     timed input lines: at SECONDS COMMAND ARGS\n"
           "  --autoplay        a simple built-in player summons, merges and fights\n"
           "  --ads MODE        rewarded videos are ready or unavailable (default ready)\n"
           "  --screenshot FILE write a PNG of frame --at-frame N (default: the last frame)\n"
           "  --log-level L     the lowest level logged: info, warning or error\n"
           "  --features LIST   also turn on these meta features (comma-separated: upgrade,\n"
           "                    tip, mission, achievement, shop, spin, rate, offline, fly,\n"
           "                    moread, flashtxt, or all)\n"
           "  --dev             show the debug menu's actions as on-screen buttons\n"
           "  --window WxH      the window's size at start, e.g. 1280x720 (default 540x960;\n"
           "                    from 240 to 7680 each way); also the picture of a headless run\n"
           "  --fullscreen      fill the desktop (the layout follows any shape)\n"
           "  --version         print the version and exit\n"
           "  --help            print this text and exit\n";
}

// --- The window's shape: --window WxH, --fullscreen -------------------------------------
// Kept together so that the options move as one piece to another parser.

namespace {

constexpr int kMinWindowSide = 240;   // smaller leaves no room for the layout
constexpr int kMaxWindowSide = 7680;  // an 8K screen's width

bool ParseWindowSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) &&
           width >= kMinWindowSide && width <= kMaxWindowSide && height >= kMinWindowSide &&
           height <= kMaxWindowSide;
}

}  // namespace

bool CommandLine::ParseWindowOption(const std::vector<std::string>& args, size_t& i,
                                    CommandLine& cl, bool& matched, std::string& error) {
    const std::string& a = args[i];
    matched = a == "--window" || a == "--fullscreen";
    if (a == "--fullscreen") {
        cl.fullscreen = true;
    } else if (a == "--window") {
        if (i + 1 >= args.size()) {
            error = a + " needs a value";
            return false;
        }
        const std::string& v = args[++i];
        if (!ParseWindowSize(v, cl.windowWidth, cl.windowHeight)) {
            error = "--window expects WIDTHxHEIGHT, each from " + std::to_string(kMinWindowSide) +
                    " to " + std::to_string(kMaxWindowSide) + ", got \"" + v + "\"";
            return false;
        }
        cl.windowSizeGiven = true;
    }
    if (matched && cl.fullscreen && cl.windowSizeGiven) {
        error = "--window and --fullscreen cannot be used together";
        return false;
    }
    return true;
}

// -------------------------------------------------------------------------------------------

std::string CommandLine::DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/pylon";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/pylon";
    return ".pylon";
}

}  // namespace Pylon
