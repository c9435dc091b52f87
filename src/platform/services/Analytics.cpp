/*
 * Keeps one append-mode file open between Start and Stop and writes each design event to it as a
 * compact JSON line. Events go to the log first, so they can be seen there even when the file
 * could not be opened. The file, its path and the warning flag live in one shared record that Stop
 * resets.
 */
#include "platform/services/Analytics.h"

#include <fmt/format.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/WallClock.h"

namespace Platform {
namespace {

// Bytes that are not valid UTF-8 become U+FFFD instead of failing the whole line.
constexpr auto kInvalidUtf8 = nlohmann::json::error_handler_t::replace;

struct State {
    std::FILE* file = nullptr;
    std::string path;
    // Limits the warning to once until the next Start or Stop, however many events arrive.
    bool warnedNotStarted = false;
};

State& S() {
    static State state;
    return state;
}

std::string LocalTimeText() {
    return WallClock::FormatNow("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}");
}

}  // namespace

std::string Analytics::Quote(std::string_view text) {
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, kInvalidUtf8);
}

bool Analytics::Start(const std::string& dataDir) {
    Stop();
    State& s = S();
    // An empty folder name means the current working directory.
    std::filesystem::path dir(dataDir.empty() ? "." : dataDir);
    s.path = (dir / kFileName).string();
    std::error_code ec;
    // The error code only keeps this call from throwing; a folder that could not be made shows up
    // as the failed open below.
    std::filesystem::create_directories(dir, ec);
    s.file = std::fopen(s.path.c_str(), "ab");
    if (!s.file) {
        Log::Error("Analytics cannot open {0}; design events are not recorded", s.path);
        return false;
    }
    return true;
}

void Analytics::Stop() {
    State& s = S();
    if (s.file) std::fclose(s.file);
    s = State{};
}

bool Analytics::IsStarted() {
    return S().file != nullptr;
}
const std::string& Analytics::FilePath() {
    return S().path;
}

void Analytics::SendDesignEvent(std::string_view eventText) {
    State& s = S();
    Log::Info("Analytics DesignEvent {0}", eventText);
    if (!s.file) {
        if (!s.warnedNotStarted) {
            Log::Warning("Analytics is not recording; design events are only logged");
            s.warnedNotStarted = true;
        }
        return;
    }
    // The ordered type keeps the keys as written here; the default json type would sort them by
    // name.
    nlohmann::ordered_json event = {{"type", "design"},
                                    {"event", std::string(eventText)},
                                    {"time", LocalTimeText()},
                                    {"frame", Time::FrameCount()}};
    // Indent -1 puts everything on one line, and a line break inside the event text is escaped, so
    // one event stays one line.
    std::string line = event.dump(-1, ' ', false, kInvalidUtf8) + "\n";
    if (std::fwrite(line.data(), 1, line.size(), s.file) != line.size() ||
        std::fflush(s.file) != 0) {
        Log::Error("Analytics cannot write to {0}", s.path);
    }
}

}  // namespace Platform
