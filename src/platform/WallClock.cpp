#include "platform/WallClock.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include "platform/Log.h"

namespace Platform {
namespace {

struct State {
    bool fixed = false;       // true while a test pins the clock
    int64_t fixedTicks = 0;   // the pinned base reading
    int64_t offsetTicks = 0;  // moved by Advance; applies to either base
    bool game = false;        // the pinned base follows the frames (StepGame)
};

State& S() {
    static State state;
    return state;
}

// Days between 0001-01-01 and 1970-01-01 as the civil algorithm below counts from 0000-03-01.
constexpr int64_t kCivilShift = 719'468;

// Whole seconds and fraction converted apart: seconds × 10^7 as one double would lose ticks.
// Expects |seconds| < kMaxSeconds.
int64_t SecondsToTicks(double seconds) {
    double whole = std::trunc(seconds);
    double fraction = seconds - whole;
    return static_cast<int64_t>(whole) * WallClock::kTicksPerSecond +
           static_cast<int64_t>(
               std::llround(fraction * static_cast<double>(WallClock::kTicksPerSecond)));
}

#ifndef _WIN32
// localtime_r need not pick up a changed time zone by itself, so the zone is read again when
// TZ changes; only then, since tzset allocates on every call and the clock is read per hit.
void FollowTimeZone() {
    static std::string seen;
    static bool read = false;
    const char* tz = std::getenv("TZ");
    const std::string_view now = tz ? std::string_view(tz) : std::string_view("\x01unset");
    if (read && now == seen) return;
    read = true;
    seen.assign(now);
    tzset();
}
#endif

bool LocalTime(std::time_t t, std::tm& out) {
#ifdef _WIN32
    return localtime_s(&out, &t) == 0;
#else
    FollowTimeZone();
    return localtime_r(&t, &out) != nullptr;
#endif
}

}  // namespace

int64_t WallClock::DaysFromCivil(int year, int month, int day) {
    // Days since 1970 by the era arithmetic of the proleptic Gregorian calendar
    // (years counted from March, so the leap day ends a year).
    int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - kCivilShift + kUnixEpochDays;
}

WallClock::Date WallClock::CivilFromDays(int64_t days) {
    int64_t z = days - kUnixEpochDays + kCivilShift;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    Date date;
    date.mDay = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    date.mMonth = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    date.mYear = static_cast<int>(yoe + era * 400 + (date.mMonth <= 2 ? 1 : 0));
    return date;
}

int64_t WallClock::SecondsOf(const Date& date, int hour, int minute, int second) {
    return DaysFromCivil(date) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

std::string WallClock::Format(int64_t ticks, std::string_view format) {
    const int64_t seconds = ticks / kTicksPerSecond;
    const Date d = CivilFromDays(seconds / kSecondsPerDay);
    const int64_t inDay = seconds % kSecondsPerDay;
    return fmt::format(fmt::runtime(format), d.mYear, d.mMonth, d.mDay, inDay / 3600,
                       inDay / 60 % 60, inDay % 60);
}

int64_t WallClock::DeviceTicks() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
    int64_t unixTicks =
        std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
    int64_t unixSeconds = unixTicks / kTicksPerSecond;
    int64_t fraction = unixTicks % kTicksPerSecond;
    if (fraction < 0) {
        fraction += kTicksPerSecond;
        --unixSeconds;
    }
    std::tm local{};
    int64_t seconds = 0;
    if (LocalTime(static_cast<std::time_t>(unixSeconds), local)) {
        Date date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
        seconds = SecondsOf(date, local.tm_hour, local.tm_min, local.tm_sec);
    } else {
        // No local time available: UTC is the best reading left.
        seconds = unixSeconds + kUnixEpochSeconds;
    }
    return seconds * kTicksPerSecond + fraction;
}

int64_t WallClock::NowTicks() {
    const State& st = S();
    int64_t base = st.fixed ? st.fixedTicks : DeviceTicks();
    return std::clamp<int64_t>(base + st.offsetTicks, 0, kMaxTicks - 1);
}

double WallClock::NowSeconds() {
    int64_t ticks = NowTicks();
    // Whole seconds and fraction apart, so the integer part stays exact.
    return static_cast<double>(ticks / kTicksPerSecond) +
           static_cast<double>(ticks % kTicksPerSecond) / static_cast<double>(kTicksPerSecond);
}

WallClock::Date WallClock::Today() {
    return CivilFromDays(DayNumber());
}

int64_t WallClock::DayNumber() {
    return NowTicks() / (kTicksPerSecond * kSecondsPerDay);
}

void WallClock::Advance(double seconds) {
    if (!std::isfinite(seconds) || std::fabs(seconds) >= static_cast<double>(kMaxSeconds)) {
        Log::Error("WallClock: cannot move the clock by {0} seconds", seconds);
        return;
    }
    State& st = S();
    st.offsetTicks =
        std::clamp<int64_t>(st.offsetTicks + SecondsToTicks(seconds), -kMaxTicks, kMaxTicks);
}

double WallClock::Offset() {
    return static_cast<double>(S().offsetTicks) / static_cast<double>(kTicksPerSecond);
}

void WallClock::SetFixed(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0 || seconds >= static_cast<double>(kMaxSeconds)) {
        Log::Error("WallClock: cannot pin the clock to {0} seconds", seconds);
        return;
    }
    State& st = S();
    st.fixed = true;
    st.game = false;
    st.fixedTicks = std::min(SecondsToTicks(seconds), kMaxTicks - 1);
    st.offsetTicks = 0;
}

void WallClock::StartGameClock(double startSeconds) {
    SetFixed(startSeconds);
    S().game = S().fixed;
}

void WallClock::StepGame(double seconds) {
    State& st = S();
    if (!st.game || !std::isfinite(seconds) || seconds < 0) return;
    st.fixedTicks = std::min(st.fixedTicks + SecondsToTicks(seconds), kMaxTicks - 1);
}

bool WallClock::IsGameClock() {
    return S().game;
}

void WallClock::ClearFixed() {
    State& st = S();
    st.fixed = false;
    st.game = false;
    st.fixedTicks = 0;
    st.offsetTicks = 0;
}

bool WallClock::IsFixed() {
    return S().fixed;
}

}  // namespace Platform
