/*
 * Appends one JSON object per design event to a file held open between Start and Stop.
 * SendDesignEvent logs the event, then joins the quoted text, the local time and the frame number
 * into a line, writes it and flushes. The shared State holds the file handle, and a null handle
 * means that events are only logged.
 */
#include "platform/services/Analytics.h"

#include <fmt/format.h>

#include <filesystem>
#include <system_error>

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/WallClock.h"

namespace Platform {
namespace {

struct State {
    std::FILE* file = nullptr;
    std::string path;
    bool warnedNotStarted = false;
};

State& S() {
    static State state;
    return state;
}

// Length of the valid UTF-8 sequence starting at `i`, or 0 when the bytes there are not one
// (overlong forms, surrogates and code points above U+10FFFF are invalid).
size_t Utf8Length(std::string_view s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = byte(i);
    // The lead byte fixes the length, so 0xE2 gives 3. Values below 0xC2 are ASCII, stray
    // continuation bytes or the overlong leads C0 and C1, and all give 0; Quote therefore handles
    // ASCII before calling.
    size_t len = b0 < 0xC2 ? 0 : b0 < 0xE0 ? 2 : b0 < 0xF0 ? 3 : b0 < 0xF5 ? 4 : 0;
    // Rejects a sequence cut off by the end of the text before its later bytes are read.
    if (len == 0 || i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        // Continuation bytes have 10 as their top two bits.
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    }
    unsigned char b1 = byte(i + 1);
    if (b0 == 0xE0 && b1 < 0xA0) return 0;   // overlong
    if (b0 == 0xED && b1 >= 0xA0) return 0;  // surrogate
    if (b0 == 0xF0 && b1 < 0x90) return 0;   // overlong
    if (b0 == 0xF4 && b1 >= 0x90) return 0;  // above U+10FFFF
    return len;
}

std::string LocalTimeText() {
    int64_t seconds = WallClock::NowTicks() / WallClock::kTicksPerSecond;
    WallClock::Date d = WallClock::CivilFromDays(seconds / WallClock::kSecondsPerDay);
    int64_t rest = seconds % WallClock::kSecondsPerDay;
    // A rest of 3725 seconds gives 01:02:05: 3725 / 3600 is 1, 62 % 60 is 2 and 3725 % 60 is 5.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", d.mYear, d.mMonth, d.mDay,
                       rest / 3600, rest / 60 % 60, rest % 60);
}

}  // namespace

std::string Analytics::Quote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            size_t len = Utf8Length(text, i);
            if (len == 0) {
                out += "\\ufffd";
                // Only the bad byte is skipped, so a valid character after it survives: the bytes
                // E2 41 give one replacement escape and then A.
                ++i;
            } else {
                out.append(text.substr(i, len));
                i += len;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // JSON forbids raw control characters below 0x20 in strings; those without a short
                // escape get four hex digits, so byte 1 ends in 0001.
                if (c < 0x20) {
                    out += fmt::format("\\u{:04x}", c);
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
    return out;
}

bool Analytics::Start(const std::string& dataDir) {
    // Closes the file of an earlier Start and lets the not-recording warning appear again.
    Stop();
    State& s = S();
    std::filesystem::path dir(dataDir.empty() ? "." : dataDir);
    s.path = (dir / kFileName).string();
    std::error_code ec;
    // With an error code this call reports failure without throwing; the open below decides
    // whether Start succeeds.
    std::filesystem::create_directories(dir, ec);
    // Append mode keeps the lines of earlier runs. The path stays set even when opening fails.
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
    std::string line = "{\"type\":\"design\",\"event\":" + Quote(eventText) + ",\"time\":\"" +
                       LocalTimeText() + "\",\"frame\":" + std::to_string(Time::FrameCount()) +
                       "}\n";
    // A failed write leaves the file open, so the next event tries again.
    if (std::fwrite(line.data(), 1, line.size(), s.file) != line.size() ||
        std::fflush(s.file) != 0) {
        Log::Error("Analytics cannot write to {0}", s.path);
    }
}

}  // namespace Platform
