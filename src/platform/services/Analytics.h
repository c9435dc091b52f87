#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace Platform {

// Local stand-in for the analytics service: every design event becomes one JSON line,
// {"type":"design","event":TEXT,"time":LOCAL-TIME,"frame":N}, appended to analytics.jsonl
// in the data folder given at start. Each line is flushed at once so a crash keeps it.
class Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // Opens (creating the folder if needed) the file for appending. On failure logs an error,
    // returns false, and later events are logged but not written.
    static bool Start(const std::string& dataDir);
    static void Stop();
    static bool IsStarted();
    static const std::string& FilePath();

    static void SendDesignEvent(std::string_view eventText);

    // `text` as a JSON string literal, quotes included: control characters escaped, bytes
    // that are not valid UTF-8 replaced by U+FFFD.
    static std::string Quote(std::string_view text);
};

}  // namespace Platform
