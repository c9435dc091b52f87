#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

// The device's local wall clock, counted like a calendar: 100-ns ticks since 0001-01-01 00:00:00
// local time (proleptic Gregorian calendar, no time zone attached). Every timestamp the game
// persists is read from here.
//
// Two controls sit on top of the device reading, both for repeatable runs:
// - an offset that a script's `clock +SECONDS` line moves (Advance);
// - a pinned base value for tests (SetFixed), which replaces the device reading;
// - a game clock (StartGameClock), a pinned base that frames move on (headless runs, records).
// The result is always kept inside the calendar's range [0001-01-01, 10000-01-01).
class WallClock {
public:
    struct Date {
        int mYear = 1;   // 1..9999
        int mMonth = 1;  // 1..12
        int mDay = 1;    // 1..31
        bool operator==(const Date&) const = default;
    };

    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kSecondsPerDay = 86'400;
    static constexpr int64_t kUnixEpochDays = 719'162;  // 1970-01-01 in days since 0001-01-01
    static constexpr int64_t kUnixEpochSeconds = kUnixEpochDays * kSecondsPerDay;
    static constexpr int64_t kMaxSeconds = 315'537'897'600;  // 10000-01-01: first out of range
    static constexpr int64_t kMaxTicks = kMaxSeconds * kTicksPerSecond;

    // Ticks of the current local time: the pinned value or the device clock, plus the offset.
    static int64_t NowTicks();
    // The same as seconds, with the fraction kept.
    static double NowSeconds();
    // The local calendar date of NowTicks().
    static Date Today();
    // Days since 0001-01-01 of NowTicks(); two readings on the same local day give the same number.
    static int64_t DayNumber();

    // Moves the clock by `seconds` (negative moves it back, as a device clock change would).
    // A non-finite or out-of-range amount is refused with an error and changes nothing.
    static void Advance(double seconds);
    // Total amount moved by Advance since the last SetFixed/ClearFixed, in seconds.
    static double Offset();

    // Pins the clock to `seconds` since 0001-01-01 and clears the offset, so that NowSeconds()
    // reads exactly `seconds` until advanced. A value outside the calendar range is refused.
    static void SetFixed(double seconds);
    // Back to the device clock, offset cleared.
    static void ClearFixed();
    static bool IsFixed();

    // A clock that runs with the game instead of the device, for repeatable runs: pins the base
    // to `startSeconds` since 0001-01-01 (offset cleared); StepGame then moves it by each frame's
    // time. A value outside the calendar range is refused. ClearFixed ends it.
    static void StartGameClock(double startSeconds);
    static void StepGame(double seconds);
    static bool IsGameClock();

    // The device's own reading (local time zone applied), ignoring pin and offset.
    static int64_t DeviceTicks();

    // The local time `ticks` written by the fmt `format`, whose arguments are year, month, day,
    // hour, minute and second ("{0:04}-{1:02}-{2:02}"); FormatNow writes NowTicks().
    static std::string Format(int64_t ticks, std::string_view format);
    static std::string FormatNow(std::string_view format) { return Format(NowTicks(), format); }

    // Calendar arithmetic. DaysFromCivil expects a valid date (month 1..12, day within month).
    static int64_t DaysFromCivil(int year, int month, int day);
    static int64_t DaysFromCivil(const Date& date) {
        return DaysFromCivil(date.mYear, date.mMonth, date.mDay);
    }
    static Date CivilFromDays(int64_t days);
    // Seconds since 0001-01-01 of a local date and time of day.
    static int64_t SecondsOf(const Date& date, int hour = 0, int minute = 0, int second = 0);
};

}  // namespace Platform
