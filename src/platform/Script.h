#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// A headless run's script: timed lines "at SECONDS COMMAND ARGS...". Blank lines and lines
// starting with "#" are ignored. SECONDS counts unscaled time since start.
class Script {
public:
    struct Line {
        double at = 0;                  // unscaled seconds since start
        std::string command;            // e.g. "tap"
        std::vector<std::string> args;  // the words after the command
        int lineNo = 0;                 // 1-based line in the file, for messages
    };

    // Parses `text`; on failure returns none and sets `error` to "LINE: reason".
    // Only commands in `known` are accepted, so a typo fails before the run starts.
    static std::optional<Script> Parse(std::string_view text, const std::vector<std::string>& known,
                                       std::string& error);
    static std::optional<Script> Load(const std::string& path,
                                      const std::vector<std::string>& known, std::string& error);

    // The lines due at `now` that have not run yet, in file order (stable for equal times).
    std::vector<Line> TakeDue(double now);
    bool Finished() const { return mNext >= mLines.size(); }
    const std::vector<Line>& Lines() const { return mLines; }

private:
    std::vector<Line> mLines;  // sorted by time, stable
    size_t mNext = 0;
};

// The commands a script may use, registered by the layers that own them.
class ScriptCommands {
public:
    // A handler returns an empty string on success, else the reason it failed.
    using Handler = std::function<std::string(const std::vector<std::string>& args)>;

    static void Register(const std::string& name, Handler handler);
    static std::vector<std::string> Names();
    // Runs one line; logs an error naming the line when the command fails.
    static void Run(const Script::Line& line);
    static void Clear();
    // Told of every line before it runs (a recording keeps them); an empty one removes it.
    static void SetObserver(std::function<void(const Script::Line&)> observer);
};

}  // namespace Platform
