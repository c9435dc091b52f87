/*
 * Checks a wall clock that counts ticks of 100 nanoseconds from 0001-01-01 in local time, and the
 * calendar arithmetic under it. The calendar tests compare conversions with known values and with
 * a walk through every day. The clock tests pin a start value, move it with an offset and read
 * ticks, seconds or dates back; without a pin the same offset is added to the device's clock. Pin
 * and offset are shared state, so the fixture clears them around each test. The last test compares
 * float and double sums of frame times.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/WallClock.h"

namespace {

using Platform::WallClock;
using Date = WallClock::Date;

class WallClockTest : public ::testing::Test {
protected:
    // ClearFixed sets the offset to zero as well, so one call undoes both SetFixed and Advance.
    void SetUp() override { WallClock::ClearFixed(); }
    void TearDown() override { WallClock::ClearFixed(); }
};

// Sets TZ for the scope of a test and puts the old value back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        // Copied into a string, as setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv("TZ")) mOld = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (mOld) {
            setenv("TZ", mOld->c_str(), 1);
        } else {
            // A TZ that was unset has to be removed again: an empty value is not the same as none
            // and can select UTC instead of the system's zone.
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> mOld;  // TZ before the scope; none if it was unset
};

TEST(WallClockCalendar, KnownDatesGiveKnownSeconds) {
    struct Case {
        Date date;
        int hour, minute, second;
        int64_t seconds;  // seconds since 0001-01-01, as a .NET DateTime's ticks / 10^7
    };
    // The time of day adds hour x 3600 + minute x 60 + second: 12:34:56 is 45'296, the gap between
    // the two rows for 29 February 2024.
    const Case cases[] = {
        {{1, 1, 1}, 0, 0, 0, 0},
        {{1, 1, 2}, 0, 0, 0, 86'400},
        {{1, 3, 1}, 0, 0, 0, 59 * 86'400},
        {{1900, 3, 1}, 0, 0, 0, 59'931'705'600},  // 1900 has no 29 February
        {{1970, 1, 1}, 0, 0, 0, 62'135'596'800},
        {{2000, 1, 1}, 0, 0, 0, 63'082'281'600},
        {{2024, 2, 29}, 0, 0, 0, 63'844'761'600},
        {{2024, 2, 29}, 12, 34, 56, 63'844'806'896},
        {{9999, 12, 31}, 23, 59, 59, 315'537'897'599},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.date.mYear << "-" << c.date.mMonth << "-" << c.date.mDay);
        EXPECT_EQ(WallClock::SecondsOf(c.date, c.hour, c.minute, c.second), c.seconds);
        int64_t days = c.seconds / WallClock::kSecondsPerDay;
        EXPECT_EQ(WallClock::CivilFromDays(days), c.date);
    }
    EXPECT_EQ(WallClock::DaysFromCivil(1970, 1, 1), WallClock::kUnixEpochDays);
    EXPECT_EQ(WallClock::SecondsOf({9999, 12, 31}, 23, 59, 59) + 1, WallClock::kMaxSeconds);
}

TEST(WallClockCalendar, LeapYearRules) {
    auto februaryLength = [](int year) {
        // The century years tell the rules apart: 1900 and 2100 divide by 100 but not by 400 and
        // have no leap day, while 2000 has one.
        return WallClock::DaysFromCivil(year, 3, 1) - WallClock::DaysFromCivil(year, 2, 1);
    };
    EXPECT_EQ(februaryLength(1900), 28);
    EXPECT_EQ(februaryLength(2000), 29);
    EXPECT_EQ(februaryLength(2023), 28);
    EXPECT_EQ(februaryLength(2024), 29);
    EXPECT_EQ(februaryLength(2100), 28);
    EXPECT_EQ(februaryLength(4), 29);
    EXPECT_EQ(februaryLength(1), 28);
}

// Walks every day of the calendar range: each day number maps to a date that maps back, and
// consecutive numbers are consecutive dates (checked with an independent leap-year rule).
TEST(WallClockCalendar, EveryDayRoundTripsAndFollowsThePreviousOne) {
    auto isLeap = [](int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; };
    auto monthLength = [&](int y, int m) {
        static const int kLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        return m == 2 && isLeap(y) ? 29 : kLength[m - 1];
    };
    const int64_t dayCount = WallClock::kMaxSeconds / WallClock::kSecondsPerDay;
    Date expected{1, 1, 1};
    int64_t failures = 0;
    // There are 3'652'059 days to walk, so the loop gives up after five failures instead of
    // printing one for each day that follows.
    for (int64_t day = 0; day < dayCount && failures < 5; ++day) {
        Date date = WallClock::CivilFromDays(day);
        if (!(date == expected) || WallClock::DaysFromCivil(date) != day) {
            ADD_FAILURE() << "day " << day << " gives " << date.mYear << "-" << date.mMonth << "-"
                          << date.mDay;
            ++failures;
        }
        if (++expected.mDay > monthLength(expected.mYear, expected.mMonth)) {
            expected.mDay = 1;
            if (++expected.mMonth > 12) {
                expected.mMonth = 1;
                ++expected.mYear;
            }
        }
    }
    // The walk must end exactly one day past 9999-12-31; giving up early fails here too.
    EXPECT_EQ(expected, (Date{10000, 1, 1}));
}

TEST_F(WallClockTest, PinnedClockReadsTheValueAndAdvanceMovesIt) {
    const double pinned = 63'844'806'896.25;
    WallClock::SetFixed(pinned);
    EXPECT_TRUE(WallClock::IsFixed());
    // Compared as integers, since this value is above 2^53, where a double can no longer tell
    // neighbouring ticks apart.
    EXPECT_EQ(WallClock::NowTicks(), 638'448'068'962'500'000);
    EXPECT_DOUBLE_EQ(WallClock::NowSeconds(), pinned);

    WallClock::Advance(3600.5);
    EXPECT_DOUBLE_EQ(WallClock::Offset(), 3600.5);
    EXPECT_DOUBLE_EQ(WallClock::NowSeconds(), pinned + 3600.5);
    WallClock::Advance(-0.75);
    EXPECT_DOUBLE_EQ(WallClock::NowSeconds(), pinned + 3599.75);

    // Pinning again starts from the new value without the old offset.
    WallClock::SetFixed(1000);
    EXPECT_DOUBLE_EQ(WallClock::Offset(), 0);
    EXPECT_DOUBLE_EQ(WallClock::NowSeconds(), 1000);

    WallClock::ClearFixed();
    EXPECT_FALSE(WallClock::IsFixed());
    EXPECT_DOUBLE_EQ(WallClock::Offset(), 0);
}

TEST_F(WallClockTest, ManySmallStepsDoNotDrift) {
    WallClock::SetFixed(0);
    for (int i = 0; i < 600; ++i) WallClock::Advance(0.1);
    // Each step is 1'000'000 ticks. 0.1 has no exact binary form, yet the comparison does not
    // allow a single tick to be lost over the 600 steps.
    EXPECT_EQ(WallClock::NowTicks(), 60 * WallClock::kTicksPerSecond);
}

TEST_F(WallClockTest, BadValuesAreRefusedAndChangeNothing) {
    WallClock::SetFixed(5000);
    WallClock::Advance(10);
    Platform::ScopedCapture log;
    const double bad[] = {NAN, INFINITY, -INFINITY, -1,
                          static_cast<double>(WallClock::kMaxSeconds)};
    for (double value : bad) WallClock::SetFixed(value);
    // The double{} gives the list one element type, as NAN and INFINITY are floats. Plain negative
    // steps are missing here because Advance accepts them.
    for (double value : {double{NAN}, double{INFINITY}, 1e300}) WallClock::Advance(value);
    EXPECT_EQ(log->Count("WallClock: cannot pin the clock", Platform::LogLevel::Error), 5);
    EXPECT_EQ(log->Count("WallClock: cannot move the clock", Platform::LogLevel::Error), 3);
    EXPECT_DOUBLE_EQ(WallClock::NowSeconds(), 5010);
}

TEST_F(WallClockTest, ReadingStaysInsideTheCalendarRange) {
    WallClock::SetFixed(static_cast<double>(WallClock::kMaxSeconds - 10));
    // The step itself is accepted; it is the reading that is held inside the range. This one lands
    // 90 seconds past the end, the one below 95 seconds before the start.
    WallClock::Advance(100);
    EXPECT_EQ(WallClock::NowTicks(), WallClock::kMaxTicks - 1);
    EXPECT_EQ(WallClock::Today(), (Date{9999, 12, 31}));

    WallClock::SetFixed(5);
    WallClock::Advance(-100);
    EXPECT_EQ(WallClock::NowTicks(), 0);
    EXPECT_EQ(WallClock::Today(), (Date{1, 1, 1}));
}

TEST_F(WallClockTest, TodayFollowsTheClockAcrossMidnight) {
    WallClock::SetFixed(static_cast<double>(WallClock::SecondsOf({2024, 2, 29}, 23, 59, 59)) + 0.5);
    EXPECT_EQ(WallClock::Today(), (Date{2024, 2, 29}));
    int64_t day = WallClock::DayNumber();
    EXPECT_EQ(day, WallClock::DaysFromCivil(2024, 2, 29));

    WallClock::Advance(0.5);
    EXPECT_EQ(WallClock::Today(), (Date{2024, 3, 1}));
    EXPECT_EQ(WallClock::DayNumber(), day + 1);

    // Near 6.4 x 10^10 seconds a double moves in steps of about 0.0000076, far wider than a tick,
    // so a single sum kept in seconds would lose this step.
    WallClock::Advance(-0.000'000'1);  // one tick back is the old day again
    EXPECT_EQ(WallClock::Today(), (Date{2024, 2, 29}));
}

// The device reading is local time: the zone's offset from UTC shows in it.
TEST_F(WallClockTest, DeviceClockIsLocalTime) {
    struct Case {
        const char* tz;
        int64_t utcOffset;  // seconds east of UTC
    };
    // TZ strings of this form count west as positive, so XYZ-5:30 lies 5.5 hours east of UTC,
    // 19'800 seconds.
    const Case cases[] = {{"UTC0", 0}, {"XYZ-5:30", 19'800}, {"XYZ+3", -10'800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tz);
        ScopedTimeZone zone(c.tz);
        // The same clock as the device's: time() may read a coarser one that lags behind.
        auto unixSeconds = [] {
            return static_cast<int64_t>(std::chrono::floor<std::chrono::seconds>(
                                            std::chrono::system_clock::now().time_since_epoch())
                                            .count());
        };
        // Read before and after the device's clock, so that a second ticking over in between does
        // not fail the test.
        int64_t before = unixSeconds();
        int64_t local = WallClock::DeviceTicks() / WallClock::kTicksPerSecond;
        int64_t after = unixSeconds();
        EXPECT_GE(local, before + WallClock::kUnixEpochSeconds + c.utcOffset);
        EXPECT_LE(local, after + WallClock::kUnixEpochSeconds + c.utcOffset);
    }
}

TEST_F(WallClockTest, OffsetAppliesToTheDeviceClock) {
    int64_t before = WallClock::DeviceTicks();
    WallClock::Advance(86'400);
    int64_t now = WallClock::NowTicks();
    int64_t after = WallClock::DeviceTicks();
    EXPECT_FALSE(WallClock::IsFixed());
    EXPECT_GE(now, before + 86'400 * WallClock::kTicksPerSecond);
    EXPECT_LE(now, after + 86'400 * WallClock::kTicksPerSecond);
}

}  // namespace

// A float sum of frame times falls behind within an hour; the double one the reports read
// keeps up with the game clock.
TEST(TimeTest, TheDoubleFrameSumKeepsAnHourExact) {
    Platform::Time::Reset();
    const float dt = 1.f / 60.f;
    const int frames = 60 * 3600;
    double exact = 0;
    for (int i = 0; i < frames; ++i) {
        Platform::Time::BeginFrame(dt);
        // Adds the very float value the clock was given. 216'000 of them come to about 3600.0002,
        // hence the margin of 0.001 below.
        exact += static_cast<double>(dt);
    }
    EXPECT_DOUBLE_EQ(Platform::Time::UnscaledSeconds(), exact);
    EXPECT_NEAR(Platform::Time::UnscaledSeconds(), 3600.0, 1e-3);
    // Above 2048 a float moves in steps of 1/4096 second. 1/60 second is 68.27 of them and is
    // rounded to 68, so each frame loses a little.
    EXPECT_GT(std::abs(Platform::Time::UnscaledNow() - 3600.f), 0.5f) << "float drift expected";
    Platform::Time::Reset();
}
