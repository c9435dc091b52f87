/*
 * Checks the text, clock, random, geometry and scene helpers of Util, mostly against exact strings
 * or values. Amounts go through ShortStr twice, from a table of literals and from generated powers
 * of ten; the generated expectations take their units from UnitSuffix, so a separate test holds
 * that function against literals. The clock, the random generator, the global locale and the
 * active scene are shared by the whole process: tests pin or seed what they depend on before
 * calling, and they put the clock, locale and scene back afterwards. Vector results are compared
 * per coordinate within 1e-5.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <locale>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "economy/Util.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"

namespace {

using Platform::Quaternion;
using Platform::Vector3;
using Platform::WallClock;
using Tandem::Util;

// One concrete call after the flag has been expanded. The expected pointer refers to a string
// literal in kShortRows, so cases can be copied freely and own nothing.
struct ShortCase {
    double num;
    bool showDecimal;
    const char* expected;
};

// Documented examples, rounding edges, unit boundaries and the ends of the double range.
// Rows that hold for either flag are listed once and checked with both.
enum Flag { Without, With, Either };
struct ShortRow {
    double num;
    Flag flag;
    const char* expected;
};

// The unit is chosen before rounding and the mantissa keeps three significant digits: 12345 reads
// as 12.345 thousands and gives 12.3K, while 999999 stays in thousands and gives 1000K, not 1M.
// The unit index is the decimal exponent divided by three, so 4.2e18 uses index 6, which is ab.
const ShortRow kShortRows[] = {
    // Documented examples.
    {999, Either, "999"},
    {999.4, Without, "1000"},
    {999.4, With, "999.4"},
    {1000, Either, "1K"},
    {1234, Either, "1.23K"},
    {12345, Either, "12.3K"},
    {123456, Either, "123K"},
    {1500000, Either, "1.5M"},
    {2.5e9, Either, "2.5B"},
    {7.77e12, Either, "7.77T"},
    {1e15, Either, "1aa"},
    {4.2e18, Either, "4.2ab"},
    {999999, Either, "1000K"},
    {999.96e6, Either, "1000M"},
    // Below 1000: ceiling without decimals, two decimals ties-to-even with them.
    {0, Either, "0"},
    {0.5, Without, "1"},
    {0.2, Without, "1"},
    {12.01, Without, "13"},
    {12.01, With, "12.01"},
    {0.125, With, "0.12"},
    {0.375, With, "0.38"},
    {1.5, With, "1.5"},
    {2.0, With, "2"},
    {0.004, With, "0"},
    {999.994, With, "999.99"},
    {999.995, With, "1000"},
    {999.999, With, "1000"},
    {999.0001, Without, "1000"},
    // Negatives never get a suffix; no "-0".
    {-5000, Either, "-5000"},
    {-0.5, Without, "0"},
    {-0.001, With, "0"},
    {-12.5, Without, "-12"},
    {-1234.5, With, "-1234.5"},
    {-1234.567, With, "-1234.57"},
    {-999999999999999, Either, "-999999999999999"},
    {-1e15, Either, "-1E+15"},
    {-1.5e20, With, "-1.5E+20"},
    {-DBL_MAX, Either, "-1.7976931348623157E+308"},
    // showDecimal does not matter from 1000 on.
    {1050, Either, "1.05K"},
    {1001, Either, "1K"},
    // Ties to even on the mantissa (exact binary ties).
    {12250, Either, "12.2K"},
    {12350, Either, "12.4K"},
    {100500, Either, "100K"},
    {101500, Either, "102K"},
    {999500, Either, "1000K"},
    // Just below a unit boundary: rounding stays in the lower unit.
    {9999, Either, "10K"},
    {99999, Either, "100K"},
    {999499, Either, "999K"},
    {999999.9999999999, Either, "1000K"},
    {999999999, Either, "1000M"},
    {999999999999999, Either, "1000T"},
    // Unit boundaries through the table.
    {1e6, Either, "1M"},
    {1e9, Either, "1B"},
    {1e12, Either, "1T"},
    {1e18, Either, "1ab"},
    {1e90, Either, "1az"},
    {1e93, Either, "1ba"},
    {1e96, Either, "1bb"},
    {3.3e97, Either, "33bb"},
    {1e171, Either, "1ca"},
    {1e249, Either, "1da"},
    {1e300, Either, "1dr"},
    {1e306, Either, "1dt"},
    {1e308, Either, "100dt"},
    {DBL_MAX, Either, "180dt"},
    // Infinities.
    {INFINITY, Either, "inf"},
    {-INFINITY, Either, "inf"},
};

// A row is skipped for a flag value only when it names the opposite one. A Without row therefore
// yields one case with showDecimal false, a With row one case with true, and an Either row yields
// both.
std::vector<ShortCase> ShortCases() {
    std::vector<ShortCase> cases;
    for (const ShortRow& row : kShortRows) {
        if (row.flag != With) cases.push_back({row.num, false, row.expected});
        if (row.flag != Without) cases.push_back({row.num, true, row.expected});
    }
    return cases;
}

TEST(UtilShortStr, Table) {
    for (const ShortCase& c : ShortCases()) {
        // Seventeen digits tell neighbouring doubles apart in a failure message. With the default
        // six, 999999.9999999999 would print as 1e+06, the same as the row for one million.
        EXPECT_EQ(Util::ShortStr(c.num, c.showDecimal), c.expected)
            << "num " << std::setprecision(17) << c.num << " showDecimal " << c.showDecimal;
    }
}

// Every power of ten of the double range, and the double just below it: the unit is that of the
// true decimal exponent, wherever log10 rounds.
TEST(UtilShortStr, PowersOfTenAndTheValuesJustBelow) {
    const char* kLeading[] = {"1", "10", "100"};
    for (int k = 3; k <= 308; ++k) {
        // Parsing decimal text gives a double right at the power of ten. Multiplying up by ten
        // would gather rounding error and could land on the wrong side of a unit boundary.
        double power = std::stod("1e" + std::to_string(k));
        // The remainder picks the leading digits and the quotient the unit: for k = 16, 16 % 3 = 1
        // gives "10" and 16 / 3 = 5 gives aa, so the text is 10aa.
        std::string atPower = std::string(kLeading[k % 3]) + std::string(Util::UnitSuffix(k / 3));
        EXPECT_EQ(Util::ShortStr(power, false), atPower) << "10^" << k;
        // The value just below falls into the lower unit only when k is a multiple of three: below
        // 1e6 expects 1000K, but below 1e7 still rounds to 10M. At k = 3 the lower unit is index 0
        // with an empty suffix, so the text is a plain 1000.
        std::string below =
            k % 3 == 0 ? "1000" + std::string(Util::UnitSuffix(k / 3 - 1)) : atPower;
        EXPECT_EQ(Util::ShortStr(std::nextafter(power, 0.0), false), below) << "below 10^" << k;
    }
}

TEST(UtilShortStr, FloatAndIntegerForms) {
    EXPECT_EQ(Util::ShortStr(1234.0f, false), "1.23K");
    EXPECT_EQ(Util::ShortStr(0.1f, true), "0.1");  // the widened 0.1f still rounds to 0.1
    EXPECT_EQ(Util::ShortStr(0.1f, false), "1");
    EXPECT_EQ(Util::ShortStr(FLT_MAX, false), "340ah");
    EXPECT_EQ(Util::ShortStr(std::numeric_limits<float>::infinity(), true), "inf");
    EXPECT_EQ(Util::ShortStr(7, true), "7");
    EXPECT_EQ(Util::ShortStr(int64_t{12345}, false), "12.3K");
    EXPECT_EQ(Util::ShortStr(-42, false), "-42");
    // This value is beyond the int64_t range, so a detour through a signed integer would turn it
    // negative. As a double it is about 1.845e19, or 18.4 in the unit of 1e18.
    EXPECT_EQ(Util::ShortStr(UINT64_MAX, false), "18.4ab");
}

// Sums of fractions carry noise: rounding it up showed one coin too many (109 for a balance of
// 108.000001, 331 for an offer of 330). Within a millionth of a whole number shows that number;
// anything further up still rounds up.
TEST(UtilShortStr, AWholeNumberWithNoiseShowsAsThatNumber) {
    // Snapping works on both sides of a whole number. The ceiling alone takes 107.9999999 to 108,
    // but it would take -41.9999999 to -41, so only the snap yields -42. 108.00001 is ten
    // millionths too high, outside the tolerance, and goes up to 109.
    struct Case {
        double num;
        const char* expected;
    } cases[] = {
        {108.000001, "108"},
        {1.1 * 300, "330"},
        {143.0000007, "143"},  // an upgrade price in
                               // single precision
        {107.9999999, "108"},
        {999.9999999, "1000"},
        {108.00001, "109"},
        {108.5, "109"},
        {0.0000001, "0"},
        {-41.9999999, "-42"},
        {-0.0000007, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::ShortStr(c.num, false), c.expected) << std::setprecision(17) << c.num;
    }
}

TEST(UtilShortStr, APriceShownIsCoveredByThatManyCoins) {
    EXPECT_TRUE(Util::Covers(143, 143.0000007));
    EXPECT_TRUE(Util::Covers(143, 143));
    EXPECT_FALSE(Util::Covers(142.99, 143));
    EXPECT_FALSE(Util::Covers(143, 143.001));
    // The tolerance grows with the price: here the price exceeds the balance by about 100000 coins
    // and is still covered. The row before fails with an excess of only 0.001, because that is
    // about seven millionths of 143.
    EXPECT_TRUE(Util::Covers(1e12, 1e12 * (1 + 1e-7)));  // the same share of a large price
}

TEST(UtilShortStr, NotANumberIsReportedAndShown) {
    // The capture has to exist before the calls so that it hears their errors. A count of two
    // means one report per call, from the double and from the float argument alike.
    Platform::ScopedCapture log;
    EXPECT_EQ(Util::ShortStr(std::nan(""), false), "NaN");
    EXPECT_EQ(Util::ShortStr(std::numeric_limits<float>::quiet_NaN(), true), "NaN");
    EXPECT_EQ(log->Count("ShortStr: the value is not a number", Platform::LogLevel::Error), 2);
}

// A global locale with "," as decimal point and "." grouping must not reach the texts.
TEST(UtilShortStr, IgnoresTheProcessLocale) {
    // Grouping "\3" means groups of three digits, so a stream that followed this locale would
    // write -5000 as -5.000 and 999.4 as 999,4.
    struct CommaPunct : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The new locale takes ownership of the facet, so there is no delete. The previous global
    // locale is kept because the change affects the whole process; the checks below use EXPECT,
    // which carries on after a failure, so the line restoring it is still reached.
    std::locale old = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    EXPECT_EQ(Util::ShortStr(1234.0, false), "1.23K");
    EXPECT_EQ(Util::ShortStr(999.4, true), "999.4");
    EXPECT_EQ(Util::ShortStr(-5000.0, true), "-5000");
    EXPECT_EQ(Util::GetTimeDesc(97509, false), "1D 3:05:09");
    std::locale::global(old);
}

TEST(UtilShortStr, SuffixTable) {
    // Letter suffixes start at index 5 and run through 26 second letters per first letter, so aa
    // to az fill 5 to 30 and ba follows at 31. The first letter goes from d straight to f. Any
    // index outside the table, negative ones included, gives zz.
    const std::map<int, std::string_view> known = {
        {0, ""},     {1, "K"},    {2, "M"},    {3, "B"},    {4, "T"},    {5, "aa"},    {30, "az"},
        {31, "ba"},  {56, "bz"},  {57, "ca"},  {82, "cz"},  {83, "da"},  {102, "dt"},  {108, "dz"},
        {109, "fa"}, {134, "fz"}, {135, "ga"}, {160, "gz"}, {161, "zz"}, {1000, "zz"}, {-1, "zz"},
    };
    for (const auto& [index, suffix] : known) EXPECT_EQ(Util::UnitSuffix(index), suffix) << index;

    std::set<std::string_view> seen;
    for (int i = 5; i < Util::kSymbolCount; ++i) {
        std::string_view s = Util::UnitSuffix(i);
        // Stops the test on a wrong length, because the next lines index both characters and
        // reading past the end of a string_view is undefined.
        ASSERT_EQ(s.size(), 2u) << i;
        EXPECT_NE(s[0], 'e') << i;
        EXPECT_TRUE(s[1] >= 'a' && s[1] <= 'z') << i;
        seen.insert(s);
    }
    // Six first letters (a, b, c, d, f, g) times 26 second letters make 156. A repeated suffix
    // would collapse in the set and lower the count.
    EXPECT_EQ(seen.size(), 156u);  // all two-letter suffixes distinct
}

TEST(UtilGetTimeDesc, Table) {
    struct Case {
        float seconds;
        bool containZero;
        const char* expected;
    };
    // containZero matters only for an exact zero, negative zero included; 0.5 and -5 read 00:00
    // with the flag off. Days appear from 86400 on: 97509 leaves 11109 after one day, which is 3
    // hours, 5 minutes and 9 seconds. The clamped row is the int64_t maximum, since
    // 106751991167300 days plus 55807 seconds make 9223372036854775807.
    const Case cases[] = {
        {0, false, "--:--"},
        {0, true, "00:00"},
        {-0.0f, false, "--:--"},
        {0.5f, false, "00:00"},  // not zero, below one second
        {9, false, "00:09"},
        {59.9f, false, "00:59"},
        {309, false, "05:09"},
        {3599.99f, true, "59:59"},
        {3600, false, "1:00:00"},
        {7509, false, "2:05:09"},
        {36000, false, "10:00:00"},
        {86399, false, "23:59:59"},
        {86400, false, "1D 0:00:00"},
        {97509, false, "1D 3:05:09"},
        {950399, false, "10D 23:59:59"},
        {1e9f, false, "11574D 1:46:40"},
        {1e30f, false, "106751991167300D 15:30:07"},  // clamped to the largest count of seconds
        // An end time already passed reads as zero, never as a negative clock.
        {-5, false, "00:00"},
        {-5, true, "00:00"},
        {-4000, false, "00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::GetTimeDesc(c.seconds, c.containZero), c.expected)
            << c.seconds << " containZero " << c.containZero;
    }
}

TEST(UtilGetTimeDesc, NotANumberReadsAsZero) {
    Platform::ScopedCapture log;
    // The text for a NaN follows containZero just as a true zero does, and each of the two calls
    // logs its own error.
    EXPECT_EQ(Util::GetTimeDesc(std::numeric_limits<float>::quiet_NaN(), false), "--:--");
    EXPECT_EQ(Util::GetTimeDesc(std::numeric_limits<float>::quiet_NaN(), true), "00:00");
    EXPECT_EQ(log->Count("GetTimeDesc: the duration is not a number", Platform::LogLevel::Error),
              2);
}

// Unpins the clock on both sides of a test: before, because the device clock test needs an
// unpinned clock, and after, so that a fixed time does not leak into later tests.
class UtilClockTest : public ::testing::Test {
protected:
    void SetUp() override { WallClock::ClearFixed(); }
    void TearDown() override { WallClock::ClearFixed(); }
};

TEST_F(UtilClockTest, CurrentSecondsReadsThePinnedClock) {
    const int64_t base = WallClock::SecondsOf({2024, 2, 29}, 12, 34, 56);
    // The fractions used here, .75 and .5, are exact in binary, so the sums below carry no
    // rounding noise.
    WallClock::SetFixed(static_cast<double>(base) + 0.75);
    EXPECT_EQ(Util::CurrentSeconds(), base);  // truncated, not rounded
    EXPECT_DOUBLE_EQ(Util::CurrentSecondsOfDouble(), static_cast<double>(base) + 0.75);

    WallClock::Advance(3600.5);  // .75 + .5 crosses into the next second
    EXPECT_EQ(Util::CurrentSeconds(), base + 3601);
    EXPECT_DOUBLE_EQ(Util::CurrentSecondsOfDouble(), static_cast<double>(base) + 3601.25);

    // From base + 3601.25 this goes back to base - 3598.75, whose fraction is dropped to give base
    // - 3599.
    WallClock::Advance(-7200);
    EXPECT_EQ(Util::CurrentSeconds(), base - 3599);
}

TEST_F(UtilClockTest, CurrentSecondsFollowsTheDeviceClock) {
    // Two device readings bracket the calls under test, so the order of these four lines matters.
    // Integer division drops the fraction of the last reading, which is why the double may lie
    // anywhere below after + 1.
    int64_t before = WallClock::DeviceTicks() / WallClock::kTicksPerSecond;
    int64_t now = Util::CurrentSeconds();
    double nowDouble = Util::CurrentSecondsOfDouble();
    int64_t after = WallClock::DeviceTicks() / WallClock::kTicksPerSecond;
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
    EXPECT_GE(nowDouble, static_cast<double>(now));
    EXPECT_LT(nowDouble, static_cast<double>(after + 1));
}

TEST(UtilRandom, RangeWithMaxIncludesBothEnds) {
    Platform::Random::InitState(2199032);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Util::RangeWithMax(3, 3), 3);

    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) ++counts[Util::RangeWithMax(-1, 2)];
    // Must stop on a wrong size, since begin and rbegin of an empty map cannot be dereferenced.
    ASSERT_EQ(counts.size(), 4u);
    EXPECT_EQ(counts.begin()->first, -1);
    EXPECT_EQ(counts.rbegin()->first, 2);
    // An even spread puts about 750 of the 3000 draws on each of the four values. The bound of 600
    // leaves wide room for chance, and the fixed seed makes the run repeatable.
    for (const auto& [value, count] : counts) EXPECT_GT(count, 600) << value;
}

TEST(UtilRandom, RangeWithMaxUsesTheGameGenerator) {
    Platform::Random::InitState(77);
    std::vector<int> expected;
    // Range excludes its upper end, so 21 here matches the inclusive 20 below. Equal sequences
    // from the same seed also show that RangeWithMax takes no extra draws from the generator,
    // which would shift later results.
    for (int i = 0; i < 50; ++i) expected.push_back(Platform::Random::Range(10, 21));
    Platform::Random::InitState(77);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Util::RangeWithMax(10, 20), expected[i]) << i;
}

TEST(UtilRandom, RangeWithMaxAtTheEndsOfInt) {
    Platform::Random::InitState(5);
    EXPECT_EQ(Util::RangeWithMax(5, 3), 5);  // empty range gives min
    // Turning the inclusive maximum into an exclusive one by adding 1 in int would overflow here.
    EXPECT_EQ(Util::RangeWithMax(INT_MAX, INT_MAX), INT_MAX);
    std::set<int> top;
    for (int i = 0; i < 200; ++i) top.insert(Util::RangeWithMax(INT_MAX - 1, INT_MAX));
    EXPECT_EQ(top, (std::set<int>{INT_MAX - 1, INT_MAX}));
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        // The full range holds 2^32 values, more than an int can count, so a width computed in int
        // would break. Seeing both signs shows that the draws are not stuck in one half.
        int v = Util::RangeWithMax(INT_MIN, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(UtilGeometry, BezierPoint) {
    const Vector3 start{0, 0, 0}, end{4, 0, 2}, center{2, 4, 0};
    ExpectNear(Util::GetBezierPoint(start, end, center, 0), start);
    ExpectNear(Util::GetBezierPoint(start, end, center, 1), end);
    // With the weights (1-t)², 2t(1-t) and t², t = 0.5 takes a quarter of each end and half of
    // center: x is 4/4 + 2/2 = 2, y is 4/2 = 2 and z is 2/4 = 0.5.
    ExpectNear(Util::GetBezierPoint(start, end, center, 0.5f), {2, 2, 0.5f});
    // t is not clamped: t = 2 gives start − 4·center + 4·end.
    ExpectNear(Util::GetBezierPoint(start, end, center, 2), {8, -16, 8});
}

// The flag picks the axis: true turns around y, false around z. For 90 degrees around y, the
// offset (1, -1) in x and z becomes (1, 1), which added to the centre gives x = 2 and z = 2. The y
// of 7 is replaced by the centre's 1, even at an angle of zero.
TEST(UtilGeometry, RotPosTakesTheAxisCoordinateFromTheCentre) {
    const Vector3 pos{2, 7, 0}, center{1, 1, 1};
    ExpectNear(Util::GetRotPos(pos, center, 90, true), {2, 1, 2});
    ExpectNear(Util::GetRotPos(pos, center, 90, false), {-5, 2, 1});
    ExpectNear(Util::GetRotPos(pos, center, 0, true), {2, 1, 0});
    ExpectNear(Util::GetRotPos(pos, center, 180, true), {0, 1, 2});
}

TEST(UtilGeometry, UpForwardQuatKeepsTheChosenDirection) {
    // These two are deliberately not perpendicular (their dot product is 0.5), so only one can be
    // kept exactly. The other is tilted until it is perpendicular, and the positive dot product
    // with its original rules out a flipped result.
    const Vector3 up{0.3f, 1, 0}, forward{0, 0.5f, 1};
    Quaternion keepForward = Util::UpForwardQuat(up, forward, true);
    ExpectNear(keepForward * Vector3::Forward(), forward.Normalized());
    Vector3 correctedUp = keepForward * Vector3::Up();
    EXPECT_NEAR(Vector3::Dot(correctedUp, forward), 0, 1e-5f);
    EXPECT_GT(Vector3::Dot(correctedUp, up), 0);

    Quaternion keepUp = Util::UpForwardQuat(up, forward, false);
    ExpectNear(keepUp * Vector3::Up(), up.Normalized());
    Vector3 correctedForward = keepUp * Vector3::Forward();
    EXPECT_NEAR(Vector3::Dot(correctedForward, up), 0, 1e-5f);
    EXPECT_GT(Vector3::Dot(correctedForward, forward), 0);

    Quaternion identity = Util::UpForwardQuat(Vector3::Up(), Vector3::Forward(), true);
    ExpectNear(identity * Vector3{1, 2, 3}, {1, 2, 3});
}

}  // namespace

namespace {

TEST(UtilSceneHelpers, ChildControlLayersAndMissingComponents) {
    using Platform::GameObject;
    struct Marker : Platform::Component {};
    GameObject* root = GameObject::Create("Win");
    GameObject* panel = GameObject::Create("Panel", &root->transform());
    GameObject* btn = GameObject::Create("Btn", &panel->transform());
    Marker* m = btn->AddComponent<Marker>();
    EXPECT_EQ(Tandem::Util::GetChildControl<Marker>(*root, "Panel/Btn"), m);
    EXPECT_EQ(Tandem::Util::GetChildControl<Marker>(*root, "Panel/Nope"), nullptr);
    // The object exists but carries no Marker, which gives null just like a missing path. This has
    // to run before AddMissingComponent puts a Marker on the panel further down.
    EXPECT_EQ(Tandem::Util::GetChildControl<Marker>(*root, "Panel"), nullptr);

    Tandem::Util::SetLayerRecursively(*root, 5);
    EXPECT_EQ(root->Layer(), 5);
    EXPECT_EQ(btn->Layer(), 5);

    EXPECT_EQ(Tandem::Util::AddMissingComponent<Marker>(*btn), m);
    Marker* added = Tandem::Util::AddMissingComponent<Marker>(*panel);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(panel->GetComponent<Marker>(), added);
    // The cast gives the null a pointer type, so the call resolves to the pointer form instead of
    // the one taking a GameObject reference.
    EXPECT_EQ(Tandem::Util::AddMissingComponent<Marker>(static_cast<Platform::Component*>(nullptr)),
              nullptr);
    Platform::Scene::Active().Clear();
}

}  // namespace
