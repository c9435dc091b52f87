/*
 * Filters log lines by level and passes those that remain to the registered sinks, which print
 * them, append them to a size-limited file or keep them in memory. The Log functions share one
 * state holding the sink list and the minimum level. A file sink tracks its size as it writes and
 * renames the full file aside before starting a new one. A scoped capture temporarily adds an
 * in-memory sink and puts the previous level back when it ends.
 */
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace Platform {
namespace {

struct LogState {
    std::vector<std::shared_ptr<LogSink>> sinks;
    LogLevel level = LogLevel::Info;
};

LogState& State() {
    // Built on first use, so logging also works from the constructors of other static objects.
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    LogState& state = State();
    if (level < state.level) return;
    // Copy so that a sink may add or remove sinks while writing.
    auto sinks = state.sinks;
    for (auto& sink : sinks) sink->Write(level, line);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    State().sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::ClearSinks() {
    Flush();
    State().sinks.clear();
}

void Log::Flush() {
    // Iterates over a copy, as Write does; the shared pointers also keep a sink alive if it is
    // removed meanwhile.
    auto sinks = State().sinks;
    for (auto& sink : sinks) sink->Flush();
}
void Log::SetLevel(LogLevel level) {
    State().level = level;
}
LogLevel Log::Level() {
    return State().level;
}

// Matches exact lowercase names only; for other text, out keeps its value.
bool Log::ParseLevel(std::string_view text, LogLevel& out) {
    if (text == "info")
        out = LogLevel::Info;
    else if (text == "warning")
        out = LogLevel::Warning;
    else if (text == "error")
        out = LogLevel::Error;
    else
        return false;
    return true;
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void ConsoleSink::Write(LogLevel level, std::string_view line) {
    std::FILE* out = level == LogLevel::Info ? stdout : stderr;
    std::fprintf(out, "[%s] %.*s\n", Log::LevelName(level), static_cast<int>(line.size()),
                 line.data());
    std::fflush(out);
}

FileSink::FileSink(const std::string& path, long maxBytes, int keep)
    : mPath(path), mMaxBytes(std::max(maxBytes, 1L)), mKeep(std::max(keep, 0)) {
    Open();
}

FileSink::~FileSink() {
    if (mFile) std::fclose(mFile);
}

void FileSink::Open() {
    mFile = std::fopen(mPath.c_str(), "a");
    if (!mFile) return;
    // setvbuf has to come before any other operation on the stream.
    std::setvbuf(mFile, nullptr, _IOFBF, 64 * 1024);
    // The starting position in append mode varies by platform, so seek before asking for the size.
    std::fseek(mFile, 0, SEEK_END);
    mSize = std::ftell(mFile);
    if (mSize < 0) mSize = 0;
}

// Needs an open mFile. With mKeep 3, ".3" is deleted, ".2" becomes ".3", ".1" becomes ".2" and the
// current file becomes ".1". Going from the highest number down keeps a rename from overwriting a
// file not yet moved.
void FileSink::Rotate() {
    std::fclose(mFile);
    mFile = nullptr;
    const auto numbered = [this](int n) { return mPath + "." + std::to_string(n); };
    if (mKeep == 0) {
        std::remove(mPath.c_str());
    } else {
        std::remove(numbered(mKeep).c_str());
        for (int n = mKeep - 1; n >= 1; --n)
            std::rename(numbered(n).c_str(), numbered(n + 1).c_str());
        std::rename(mPath.c_str(), numbered(1).c_str());
    }
    Open();
}

void FileSink::Write(LogLevel level, std::string_view line) {
    if (!mFile) return;
    const char* name = Log::LevelName(level);
    // The 4 counts the two brackets, the space and the newline: "info" with a 10-character line
    // gives 18.
    const long bytes = static_cast<long>(std::char_traits<char>::length(name) + line.size() + 4);
    // An empty file is never rotated, so a line longer than the limit is still written whole.
    if (mSize > 0 && mSize + bytes > mMaxBytes) {
        Rotate();
        if (!mFile) return;
    }
    std::fprintf(mFile, "[%s] %.*s\n", name, static_cast<int>(line.size()), line.data());
    mSize += bytes;
    // Info lines wait in the buffer; a warning or error pushes them out along with itself.
    if (level != LogLevel::Info) std::fflush(mFile);
}

void FileSink::Flush() {
    if (mFile) std::fflush(mFile);
}

void CaptureSink::Write(LogLevel level, std::string_view line) {
    mLines.push_back({level, std::string(line)});
}

int CaptureSink::Count(std::string_view part) const {
    return static_cast<int>(std::count_if(mLines.begin(), mLines.end(), [&](const Line& l) {
        return l.text.find(part) != std::string::npos;
    }));
}

int CaptureSink::Count(std::string_view part, LogLevel level) const {
    return static_cast<int>(std::count_if(mLines.begin(), mLines.end(), [&](const Line& l) {
        return l.level == level && l.text.find(part) != std::string::npos;
    }));
}

// Returns an index, so passing the result plus one finds the next match.
int CaptureSink::Find(std::string_view part, int from) const {
    for (int i = std::max(from, 0); i < static_cast<int>(mLines.size()); ++i) {
        if (mLines[i].text.find(part) != std::string::npos) return i;
    }
    return -1;
}

// The old level is read here, before the body changes it.
ScopedCapture::ScopedCapture() : mSink(std::make_shared<CaptureSink>()), mOldLevel(Log::Level()) {
    Log::SetLevel(LogLevel::Info);
    Log::AddSink(mSink);
}

ScopedCapture::~ScopedCapture() {
    Log::RemoveSink(mSink);
    Log::SetLevel(mOldLevel);
}

}  // namespace Platform
