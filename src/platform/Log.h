#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// Where log lines go. A sink sees every line at or above the log's level.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
    // Pushes buffered lines out; sinks without a buffer need not override it.
    virtual void Flush() {}
};

// The process log. Lines are "{0}"-style format strings (fmt's positional arguments).
// A format string that does not match its arguments is logged as it stands, never thrown.
class Log {
public:
    template <class... Args>
    static void Info(std::string_view format, Args&&... args) {
        Emit(LogLevel::Info, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void Warning(std::string_view format, Args&&... args) {
        Emit(LogLevel::Warning, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void Error(std::string_view format, Args&&... args) {
        Emit(LogLevel::Error, format, std::forward<Args>(args)...);
    }

    // Writes an already formatted line.
    static void Write(LogLevel level, std::string_view line);

    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    static void ClearSinks();
    // Flushes every sink (orderly exit, fatal signals).
    static void Flush();
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    static bool ParseLevel(std::string_view text, LogLevel& out);
    static const char* LevelName(LogLevel level);

private:
    template <class... Args>
    static void Emit(LogLevel level, std::string_view format, Args&&... args) {
        if (level < Level()) return;
        if constexpr (sizeof...(Args) == 0) {
            Write(level, format);
        } else {
            std::string line;
            try {
                line = fmt::format(fmt::runtime(format), std::forward<Args>(args)...);
            } catch (const fmt::format_error&) {
                line = std::string(format);
            }
            Write(level, line);
        }
    }
};

// "True"/"False", as the log lines print booleans.
inline const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// Prints "[level] line" on stdout (info) or stderr (warning, error).
class ConsoleSink : public LogSink {
public:
    void Write(LogLevel level, std::string_view line) override;
};

// Appends lines to a file through a buffer. Warnings and errors flush at once (a crash keeps
// them); information lines reach the disk when the buffer fills, on Flush() and on close.
// When the file would grow past `maxBytes` it is rotated: path -> path.1 -> ... -> path.<keep>,
// the oldest dropped, so that a long game's log stays bounded.
class FileSink : public LogSink {
public:
    static constexpr long kDefaultMaxBytes = 5L * 1024 * 1024;
    static constexpr int kDefaultKeep = 3;

    explicit FileSink(const std::string& path, long maxBytes = kDefaultMaxBytes,
                      int keep = kDefaultKeep);
    ~FileSink() override;
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;

    bool IsOpen() const { return mFile != nullptr; }
    void Write(LogLevel level, std::string_view line) override;
    void Flush() override;

private:
    void Open();
    void Rotate();

    std::string mPath;
    long mMaxBytes;
    int mKeep;
    long mSize = 0;  // bytes in the current file, written or buffered
    std::FILE* mFile = nullptr;
};

// Keeps every line in memory; tests read it.
class CaptureSink : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    void Write(LogLevel level, std::string_view line) override;
    const std::vector<Line>& Lines() const { return mLines; }
    // Number of lines whose text contains `part` (at `level`, or any level if none given).
    int Count(std::string_view part) const;
    int Count(std::string_view part, LogLevel level) const;
    bool Contains(std::string_view part) const { return Count(part) > 0; }
    // Index of the first line containing `part` at or after `from`, or -1.
    int Find(std::string_view part, int from = 0) const;
    void Clear() { mLines.clear(); }

private:
    std::vector<Line> mLines;
};

// Installs a capture sink for the lifetime of the object (tests).
class ScopedCapture {
public:
    ScopedCapture();
    ~ScopedCapture();
    CaptureSink& operator*() { return *mSink; }
    CaptureSink* operator->() { return mSink.get(); }

private:
    std::shared_ptr<CaptureSink> mSink;
    LogLevel mOldLevel;
};

}  // namespace Platform
