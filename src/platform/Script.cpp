/*
 * Turns script text into timed command lines and dispatches them to handlers by name. Parse checks
 * and sorts the whole script up front, TakeDue hands out lines as time passes, and Run calls the
 * handler for one line. The handler table and the observer are shared by the whole process. Run
 * looks names up in that table and not in the list Parse was given, so a command must still be
 * registered when its line runs.
 */
#include "platform/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/Log.h"

namespace Platform {
namespace {

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

bool ParseSeconds(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole word must be a number: "1.5s" stops before the end and fails. from_chars also
    // accepts "inf" and "nan", which isfinite turns away.
    return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0;
}

std::map<std::string, ScriptCommands::Handler>& Handlers() {
    static std::map<std::string, ScriptCommands::Handler> handlers;
    return handlers;
}

}  // namespace

std::optional<Script> Script::Parse(std::string_view text, const std::vector<std::string>& known,
                                    std::string& error) {
    Script script;
    int lineNo = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view raw =
            text.substr(pos, nl == std::string_view::npos ? text.npos : nl - pos);
        // Without another newline, pos lands one past the size, which ends the loop.
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        // Windows line endings leave a carriage return, which Words would keep as part of the last
        // word.
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        std::vector<std::string> words = Words(raw);
        if (words.empty() || words[0][0] == '#') continue;
        if (words[0] != "at" || words.size() < 3) {
            error = std::to_string(lineNo) + ": expected \"at SECONDS COMMAND [ARGS]\"";
            return std::nullopt;
        }
        Line line;
        line.lineNo = lineNo;
        if (!ParseSeconds(words[1], line.at)) {
            error = std::to_string(lineNo) + ": bad time \"" + words[1] + "\"";
            return std::nullopt;
        }
        line.command = words[2];
        if (std::find(known.begin(), known.end(), line.command) == known.end()) {
            error = std::to_string(lineNo) + ": unknown command \"" + line.command + "\"";
            return std::nullopt;
        }
        line.args.assign(words.begin() + 3, words.end());
        script.mLines.push_back(std::move(line));
    }
    // Equal times keep file order: lines at 2, 1, 2 come out as the second, first, third.
    std::stable_sort(script.mLines.begin(), script.mLines.end(),
                     [](const Line& a, const Line& b) { return a.at < b.at; });
    return script;
}

std::optional<Script> Script::Load(const std::string& path, const std::vector<std::string>& known,
                                   std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read script file \"" + path + "\"";
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::optional<Script> script = Parse(buffer.str(), known, error);
    // Parse's message starts with the line number, giving "PATH:LINE: reason".
    if (!script) error = path + ":" + error;
    return script;
}

// Sorted lines let the scan stop at the first later one, and mNext makes sure each is handed out
// once. With lines at 1, 2 and 5, TakeDue(2) returns two and TakeDue(9) the third.
std::vector<Script::Line> Script::TakeDue(double now) {
    std::vector<Line> due;
    while (mNext < mLines.size() && mLines[mNext].at <= now) due.push_back(mLines[mNext++]);
    return due;
}

void ScriptCommands::Register(const std::string& name, Handler handler) {
    Handlers()[name] = std::move(handler);
}

std::vector<std::string> ScriptCommands::Names() {
    std::vector<std::string> names;
    for (const auto& [name, handler] : Handlers()) names.push_back(name);
    return names;
}

namespace {
std::function<void(const Script::Line&)>& Observer() {
    static std::function<void(const Script::Line&)> observer;
    return observer;
}
}  // namespace

void ScriptCommands::SetObserver(std::function<void(const Script::Line&)> observer) {
    Observer() = std::move(observer);
}

void ScriptCommands::Run(const Script::Line& line) {
    // Told first, so the observer also gets lines whose command proves unknown.
    if (Observer()) Observer()(line);
    auto it = Handlers().find(line.command);
    if (it == Handlers().end()) {
        Log::Error("script line {0}: unknown command \"{1}\"", line.lineNo, line.command);
        return;
    }
    std::string failure = it->second(line.args);
    if (!failure.empty())
        Log::Error("script line {0}: {1}: {2}", line.lineNo, line.command, failure);
}

void ScriptCommands::Clear() {
    Handlers().clear();
    Observer() = nullptr;
}

}  // namespace Platform
