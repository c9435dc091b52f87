/*
 * Turns the program's arguments into a filled CommandLine, or into a one-line message saying why
 * they were refused. Declare binds options to fields of one CommandLine through small reader
 * functions, and both parsing and the help text are built from that same table. During a parse
 * CLI11 hands each value to its reader, which either stores it or returns a message that is thrown
 * as a validation error. Rules that involve several options run afterwards, since they need the
 * final values. The readers keep references into the CommandLine, so it has to outlive the
 * CLI::App's use of them.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "battle/AutoPlayPolicy.h"
#include "launch/Launch.h"
#include "platform/WallClock.h"

namespace Pylon {
namespace {

// Reads one option value; returns an empty string when it is taken, else the one-line message.
using ValueReader = std::function<std::string(const std::string&)>;

// Succeeds only if the whole text is one number that fits T: "12x" fails because from_chars stops
// before the end, and a leading space or plus sign is refused too. Floating-point types also
// accept "inf" and "nan", so callers that need a finite value have to test for it.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Splits "a,b" into known feature names; an empty or unknown name is an error.
std::string ParseFeatures(const std::string& text, std::vector<std::string>& out) {
    const auto& known = Tandem::Launch::FeatureNames();
    // Every piece between commas has to be a name, so "all," is refused: after the comma, start
    // equals the text's length and the last piece is empty.
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        std::string name = text.substr(start, comma == std::string::npos ? comma : comma - start);
        bool ok = name == "all" || std::find(known.begin(), known.end(), name) != known.end();
        if (!ok) {
            std::string error = "--features: unknown feature \"" + name + "\" (known: all";
            for (std::string_view k : known) error += ", " + std::string(k);
            return error + ")";
        }
        // Names are appended as they are read, without removing duplicates. When a later name is
        // refused, the earlier ones are already in the output; Parse then drops the whole
        // CommandLine.
        out.push_back(name);
        if (comma == std::string::npos) return {};
        start = comma + 1;
    }
}

std::string FeatureList() {
    std::string list, line;
    for (std::string_view k : Tandem::Launch::FeatureNames()) {
        // The length is tested before a name is added, so a line breaks only between names and may
        // run past 40 characters by the last one. The comma goes before the line break, and the
        // next line starts without one.
        if (line.size() > 40) {
            list += line + ",\n";
            line.clear();
        }
        line += (line.empty() ? "" : ", ") + std::string(k);
    }
    return list + line + ", or all";
}

// An option that takes one value. A repeated option keeps its last value, except where
// `everyValue` is set: then the reader sees each one in order.
CLI::Option* AddValue(CLI::App& app, const std::string& name, const std::string& typeName,
                      const std::string& help, ValueReader read, bool everyValue = false) {
    // The reader is moved into the callback, which CLI11 keeps and calls during the parse. A
    // thrown ValidationError is a ParseError, so the reader's message reaches the last handler in
    // Parse and is reported word for word.
    CLI::callback_t run = [read = std::move(read)](const CLI::results_t& values) {
        for (const std::string& v : values) {
            std::string error = read(v);
            if (!error.empty()) throw CLI::ValidationError(error);
        }
        return true;
    };
    CLI::Option* option = app.add_option(name, run, help);
    // Exactly one value belongs to each use of the option; a missing one ends in Parse as "needs a
    // value".
    option->type_name(typeName)->type_size(1)->expected(1);
    // With TakeLast the reader sees just the final value, so in "--dt 5 --dt 0.02" the 5 is not
    // checked and causes no error.
    option->multi_option_policy(everyValue ? CLI::MultiOptionPolicy::TakeAll
                                           : CLI::MultiOptionPolicy::TakeLast);
    return option;
}

// A string option taken as it is.
ValueReader Text(std::string& out) {
    return [&out](const std::string& v) {
        out = v;
        // Written out in full because the lambda's return type is deduced from its return
        // statements, which a bare {} would not allow.
        return std::string();
    };
}

// A whole number >= 0 for the named option.
ValueReader Count(const std::string& name, std::optional<int64_t>& out) {
    // The name is captured by value because the caller's string may be a temporary that is gone
    // when the parse runs; the target is captured by reference.
    return [name, &out](const std::string& v) {
        // Parsing goes into a local, so a refused value leaves the target unset. The optional
        // keeps "--frames 0" distinct from no --frames at all.
        int64_t n = 0;
        if (!ParseNumber(v, n) || n < 0) {
            return name + " expects a whole number >= 0, got \"" + v + "\"";
        }
        out = n;
        return std::string();
    };
}

// "YYYY-MM-DDTHH:MM:SS" as seconds since 0001-01-01, local time; none when malformed.
std::optional<double> ParseLocalTime(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    // The length test refuses short forms such as "2026-1-1T0:0:0", which has 14 characters. The
    // extra %c would raise the count to 7 if anything followed the seconds, so 6 means the text
    // ended there.
    if (text.size() != 19 || std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h,
                                         &mi, &s, &tail) != 6) {
        return std::nullopt;
    }
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month's range is tested before the day, because kDays[mo - 1] may be read only for
    // months 1 to 12. February is listed with 29 days here and narrowed below for common years.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > kDays[mo - 1] || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    using Platform::WallClock;
    // Century years are leap years only when divisible by 400: 2000-02-29 passes, 1900-02-29 is
    // refused, and so is 2026-02-29, as 2026 % 4 is 2.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (mo == 2 && d == 29 && !leap) return std::nullopt;
    return static_cast<double>(WallClock::SecondsOf({y, mo, d}, h, mi, s));
}

std::string PolicyList() {
    std::string list;
    for (std::string_view name : AutoPlayPolicyNames())
        list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

// ---- save commands: --export, --import, --restore, --recover ----

// A value that must not be empty.
ValueReader NonEmpty(const std::string& name, std::string& out) {
    // An empty string in these fields means the option was not given, which is how
    // CheckSaveCommands counts them. Accepting an empty value would make the command look absent,
    // so it is refused here.
    return [name, &out](const std::string& v) {
        if (v.empty()) return name + " needs a value";
        out = v;
        return std::string();
    };
}

void DeclareSaveCommands(CLI::App& app, CommandLine& cl) {
    AddValue(app, "--export", "FILE", "write the save as one JSON document to FILE and exit",
             NonEmpty("--export", cl.exportFile));
    AddValue(app, "--import", "FILE",
             "check FILE (an export) and replace the save with it, after a\n"
             "backup of the current one; refused values are listed",
             NonEmpty("--import", cl.importFile));
    AddValue(app, "--restore", "NAME", "replace the save with the backup NAME (see --recover)",
             NonEmpty("--restore", cl.restoreName));
    app.add_flag("--recover", cl.recover,
                 "in a window, the recovery screen before the game: the backups\n"
                 "with their level, coins, heroes, play time and date, to restore\n"
                 "one or keep the save; with --headless, list them and, at a\n"
                 "terminal, pick one to restore or keep the save");
}

// At most one save command per run.
std::string CheckSaveCommands(const CommandLine& cl) {
    // Each test is a bool that adds 0 or 1: --export with --recover gives 2 and is refused, while
    // a single command or none passes.
    int commands =
        !cl.exportFile.empty() + !cl.importFile.empty() + !cl.restoreName.empty() + cl.recover;
    if (commands > 1) return "--export, --import, --restore and --recover cannot be used together";
    return {};
}

// ---- end of the save commands ----

// --- The window's shape: --window WxH, --fullscreen -------------------------------------
// Kept together, so that these options move as one piece.

constexpr int kMinWindowSide = 240;   // smaller leaves no room for the layout
constexpr int kMaxWindowSide = 7680;  // an 8K screen's width

// Splits at the first x of either case, so "1280x720x2" fails because "720x2" is not a number, and
// "x720" fails on its empty width. The outputs may already be overwritten when this returns false,
// so they are meaningful only on true.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) &&
           width >= kMinWindowSide && width <= kMaxWindowSide && height >= kMinWindowSide &&
           height <= kMaxWindowSide;
}

void DeclareWindowOptions(CLI::App& app, CommandLine& cl) {
    AddValue(app, "--window", "WxH",
             "the window's size at start, e.g. 1280x720 (default 540x960, each side\n"
             "240 to 7680); also the picture of a headless run",
             [&cl](const std::string& v) {
                 if (!ParseWindowSize(v, cl.windowWidth, cl.windowHeight)) {
                     return "--window expects WIDTHxHEIGHT, each from " +
                            std::to_string(kMinWindowSide) + " to " +
                            std::to_string(kMaxWindowSide) + ", got \"" + v + "\"";
                 }
                 // Recorded separately because a size given by hand can equal the default;
                 // CheckWindowOptions needs to know that the option was used, not which size
                 // resulted.
                 cl.windowSizeGiven = true;
                 return std::string();
             });
    app.add_flag("--fullscreen", cl.fullscreen, "fill the desktop (the layout follows any shape)");
}

std::string CheckWindowOptions(const CommandLine& cl) {
    if (cl.fullscreen && cl.windowSizeGiven)
        return "--window and --fullscreen cannot be used together";
    return {};
}

// -------------------------------------------------------------------------------------------

// Declares every option of `cl`. The one table for parsing and for the generated help.
void Declare(CLI::App& app, CommandLine& cl) {
    // The order of the declarations below is also the order in the help text.
    app.set_help_flag("-h,--help", "print this text and exit");
    app.add_flag("--headless", cl.headless, "run without a window, with a fixed frame time");
    AddValue(app, "--frames", "N", "stop after N frames", Count("--frames", cl.frames));
    AddValue(app, "--seconds", "S", "stop after S seconds of unscaled time",
             [&cl](const std::string& v) {
                 double s = 0;
                 // The isfinite test is needed for "nan", which compares false with any bound and
                 // would pass the s < 0 test. Zero is allowed.
                 if (!ParseNumber(v, s) || !std::isfinite(s) || s < 0) {
                     return "--seconds expects a number of seconds >= 0, got \"" + v + "\"";
                 }
                 cl.seconds = s;
                 return std::string();
             });
    AddValue(app, "--dt", "SECONDS", "frame time of a headless run (default 0.0166667)",
             [&cl](const std::string& v) {
                 float s = 0;
                 // Zero is refused here, unlike for --seconds, while exactly 1 is still accepted.
                 if (!ParseNumber(v, s) || !std::isfinite(s) || s <= 0 || s > 1) {
                     return "--dt expects a frame time in seconds, 0 < dt <= 1, got \"" + v + "\"";
                 }
                 cl.dt = s;
                 return std::string();
             });
    AddValue(app, "--data-dir", "DIR",
             "where the save, the log and analytics live\n"
             "(default $XDG_DATA_HOME/pylon or ~/.local/share/pylon)",
             Text(cl.dataDir));
    AddValue(app, "--assets", "DIR", "assets root (default: the assets folder next to the binary)",
             Text(cl.assetsDir));
    AddValue(app, "--seed", "N", "seed of the random generator (default 2199032)",
             [&cl](const std::string& v) {
                 // The type does the range check: 4294967296 does not fit in 32 bits, and
                 // from_chars takes no minus sign for an unsigned type, so "-1" fails as well.
                 uint32_t s = 0;
                 if (!ParseNumber(v, s)) {
                     return "--seed expects a whole number from 0 to 4294967295, got \"" + v + "\"";
                 }
                 cl.seed = s;
                 return std::string();
             });
    AddValue(app, "--script", "FILE", "timed input lines: at SECONDS COMMAND ARGS",
             Text(cl.script));
    app.add_flag("--autoplay", cl.autoplay, "a simple built-in player summons, merges and fights");
    AddValue(app, "--ads", "ready|unavailable",
             "rewarded videos are ready or unavailable (default ready)",
             [&cl](const std::string& v) {
                 if (v != "ready" && v != "unavailable") {
                     return "--ads expects \"ready\" or \"unavailable\", got \"" + v + "\"";
                 }
                 cl.ads = v;
                 return std::string();
             });
    AddValue(app, "--screenshot", "FILE",
             "write a PNG of frame --at-frame N (default: the last frame)", Text(cl.screenshot));
    AddValue(app, "--at-frame", "N", "frame of the --screenshot", Count("--at-frame", cl.atFrame));
    AddValue(app, "--log-level", "info|warning|error", "the lowest level logged",
             [&cl](const std::string& v) {
                 if (!Platform::Log::ParseLevel(v, cl.logLevel)) {
                     return "--log-level expects info, warning or error, got \"" + v + "\"";
                 }
                 return std::string();
             });
    // The final true passes every use to ParseFeatures, which appends, so repeating --features
    // adds up to the same list as one comma-separated value.
    AddValue(
        app, "--features", "LIST",
        "also turn on these meta features, comma-separated:\n" + FeatureList(),
        [&cl](const std::string& v) { return ParseFeatures(v, cl.features); }, true);
    AddValue(app, "--policy", "NAME", "how --autoplay plays: " + PolicyList(),
             [&cl](const std::string& v) {
                 // The lookup only checks that the name is known; the option is kept as text,
                 // which CheckTogether compares with "default".
                 if (!AutoPlayPolicyOf(v)) {
                     return "--policy expects one of " + PolicyList() + ", got \"" + v + "\"";
                 }
                 cl.policy = v;
                 return std::string();
             });
    AddValue(app, "--stats", "FILE", "write one CSV row per fight to FILE", Text(cl.stats));
    AddValue(app, "--clock-start", "YYYY-MM-DDTHH:MM:SS",
             "wall clock at start of a clock that runs with the game\n"
             "(headless runs have one, by default from the save's last time, or\n"
             "2026-01-01T00:00:00 for a new data folder; a recorded run's starts at the\n"
             "device's time)",
             [&cl](const std::string& v) {
                 cl.clockStart = ParseLocalTime(v);
                 if (!cl.clockStart) {
                     return "--clock-start expects a local time YYYY-MM-DDTHH:MM:SS, got \"" + v +
                            "\"";
                 }
                 return std::string();
             });
    AddValue(app, "--record", "FILE", "write every input of the run, with its frame, for --replay",
             Text(cl.record));
    AddValue(app, "--replay", "FILE",
             "play a recording again (with --headless and a data folder without a save)",
             Text(cl.replay));
    AddValue(app, "--report", "DIR",
             "on quit (and from the --dev menu's Report) write the recording so far,\n"
             "the log, the save and the version into DIR/pylon-report-TIME.tar",
             Text(cl.report));
    app.add_flag("--dev", cl.dev, "show the debug menu's actions as on-screen buttons");
    DeclareWindowOptions(app, cl);
    app.add_flag("--version", cl.version, "print the version and exit");
    DeclareSaveCommands(app, cl);
}

// The option named at the start of a CLI11 message ("--frames: 1 required ..."), or empty.
std::string OptionOf(const CLI::Error& e) {
    std::string what = e.what();
    size_t colon = what.find(':');
    // The message has to begin with a dash and contain a colon: "--frames: 1 required" gives
    // "--frames". For other messages the result is empty and Parse shows the full text instead.
    if (colon == std::string::npos || what.rfind('-', 0) != 0) return {};
    return what.substr(0, colon);
}

// Checks between options, once every value is read.
std::string CheckTogether(const CommandLine& cl) {
    // The optionals are tested for presence, not value, so "--frames 0 --seconds 0" is still a
    // conflict. The first rule that fails is the one reported.
    if (cl.frames && cl.seconds) return "--frames and --seconds cannot be used together";
    if (cl.atFrame && cl.screenshot.empty()) return "--at-frame needs --screenshot FILE";
    // An explicit "--policy default" passes without --autoplay, as it cannot be told from the
    // option being left out.
    if (cl.policy != "default" && !cl.autoplay) return "--policy needs --autoplay";
    if (!cl.replay.empty() && !cl.headless) return "--replay needs --headless";
    if (!cl.replay.empty() && !cl.record.empty())
        return "--replay and --record cannot be used together";
    if (std::string error = CheckSaveCommands(cl); !error.empty()) return error;
    return CheckWindowOptions(cl);
}

}  // namespace

// Returns no value exactly when the arguments are refused, with the reason in error. A request for
// help returns early with help set, skips the checks between options and leaves error as the
// caller passed it; --version is an ordinary flag and still goes through those checks.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args,
                                              std::string& error) {
    CommandLine cl;
    CLI::App app("Pylon, a merge-and-fight game with an idle economy.", "pylon");
    Declare(app, cl);
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // CallForHelp, ExtrasError and ArgumentMismatch all derive from ParseError, so the general
    // handler has to stay last or it would swallow them.
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        cl.help = true;
        return cl;
    } catch (const CLI::ExtrasError&) {
        // No positional arguments are declared, so a stray word such as "foo" is reported here as
        // an unknown option too. Only the first leftover is named.
        std::vector<std::string> extra = app.remaining();
        error = "unknown option \"" + (extra.empty() ? std::string() : extra.front()) + "\"";
        return std::nullopt;
    } catch (const CLI::ArgumentMismatch& e) {
        std::string option = OptionOf(e);
        error = option.empty() ? std::string(e.what()) : option + " needs a value";
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        error = e.what();
        return std::nullopt;
    }
    error = CheckTogether(cl);
    if (!error.empty()) return std::nullopt;
    return cl;
}

// Declares the options on a throwaway CommandLine and never parses, so no reader runs; the object
// only gives the declarations something to bind to.
std::string CommandLine::Usage() {
    CommandLine cl;
    CLI::App app("Pylon, a merge-and-fight game with an idle economy.", "pylon");
    Declare(app, cl);
    app.footer(
        "--frames and --seconds exclude each other. A bad value prints a one-line message and "
        "exits with code 2.");
    return app.help();
}

// Builds a path without creating anything. A variable that is set but empty counts as unset,
// otherwise an empty XDG_DATA_HOME would give "/pylon" at the filesystem root. With neither
// variable the folder is relative to the working directory, so it depends on where the program is
// started.
std::string CommandLine::DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/pylon";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/pylon";
    return ".pylon";
}

}  // namespace Pylon
