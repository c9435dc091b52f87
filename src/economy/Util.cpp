#include "economy/Util.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/WallClock.h"

namespace Tandem {
namespace {

using Platform::Quaternion;
using Platform::Vector3;

// Unit suffixes by thousands exponent: "", K, M, B, T, then two letters whose first runs through
// a, b, c, d, f, g (there is no "e" block) and whose second runs a..z.
struct SuffixTable {
    char text[Util::kSymbolCount][3] = {};
};

constexpr SuffixTable BuildSuffixes() {
    SuffixTable table;
    constexpr const char* kNamed[] = {"", "K", "M", "B", "T"};
    constexpr char kFirst[] = {'a', 'b', 'c', 'd', 'f', 'g'};
    for (int i = 0; i < 5; ++i) {
        for (int c = 0; kNamed[i][c] != '\0'; ++c) table.text[i][c] = kNamed[i][c];
    }
    for (int block = 0; block < 6; ++block) {
        for (int letter = 0; letter < 26; ++letter) {
            char* text = table.text[5 + block * 26 + letter];
            text[0] = kFirst[block];
            text[1] = static_cast<char>('a' + letter);
        }
    }
    return table;
}

constexpr SuffixTable kSuffixes = BuildSuffixes();

constexpr int kMaxExponent = 308;  // largest decimal exponent of a finite double

// 10^0 .. 10^309 as the nearest doubles (10^309 overflows to infinity, which keeps the
// comparisons below simple).
const std::array<double, kMaxExponent + 2>& Powers() {
    static const std::array<double, kMaxExponent + 2> table = [] {
        std::array<double, kMaxExponent + 2> p{};
        for (int e = 0; e <= kMaxExponent; ++e) {
            char text[8];
            text[0] = '1';
            text[1] = 'e';
            char* end = std::to_chars(text + 2, text + sizeof text, e).ptr;
            std::from_chars(text, end, p[e]);
        }
        p[kMaxExponent + 1] = HUGE_VAL;
        return p;
    }();
    return table;
}

// Decimal exponent of a finite num >= 1: log10 gives it, corrected where log10 rounds across a
// power of ten (999999.9999999999 must count as 10^5, not 10^6).
int DecimalExponent(double num) {
    const auto& pow10 = Powers();
    int e = std::clamp(static_cast<int>(std::log10(num)), 0, kMaxExponent);
    if (e > 0 && num < pow10[e]) --e;
    if (e < kMaxExponent && num >= pow10[e + 1]) ++e;
    return e;
}

// Plain text of a double: shortest digits that read back to the same value, "." as decimal
// point, no grouping, no trailing zeros; from 10^15 on in scientific form ("-1E+15").
char* WritePlain(char* first, char* last, double value) {
    if (value == 0) value = 0;  // a negative zero reads "0", not "-0"
    if (std::fabs(value) < 1e15) {
        return std::to_chars(first, last, value, std::chars_format::fixed).ptr;
    }
    char* end = std::to_chars(first, last, value, std::chars_format::scientific).ptr;
    std::replace(first, end, 'e', 'E');
    return end;
}

// num rounded to two decimals, ties to even. Values from 2^52 on have no fraction to round
// (and num × 100 could overflow).
double RoundTwoDecimals(double num) {
    if (std::fabs(num) >= 0x1p52) return num;
    return std::rint(num * 100) / 100;
}

NumberNotation gNotation = NumberNotation::Short;

// "1234567" as "1,234,567" (digits only, no sign).
std::string GroupDigits(const std::string& digits) {
    std::string out;
    const size_t n = digits.size();
    for (size_t k = 0; k < n; ++k) {
        if (k > 0 && (n - k) % 3 == 0) out += ',';
        out += digits[k];
    }
    return out;
}

// A millionth, and the rounding of the difference itself (108.000001 - 108 is a little more).
constexpr double kWholeSlack = 1.0000001e-6;

// num rounded up to a whole number, except that a value within a millionth of a whole number
// (the noise of sums of fractions, 108.000001 or 330.00000000000006) shows that number.
double WholeUp(double num) {
    const double nearest = std::round(num);
    const double whole = std::fabs(num - nearest) <= kWholeSlack ? nearest : std::ceil(num);
    return whole + 0.0;  // never "-0"
}

}  // namespace

NumberNotation Util::Notation() {
    return gNotation;
}

void Util::SetNotation(NumberNotation notation) {
    switch (notation) {
        case NumberNotation::Short:
        case NumberNotation::Scientific:
        case NumberNotation::Engineering:
            gNotation = notation;
            return;
    }
    Platform::Log::Error("Util: unknown number notation {0}; keeping the current one",
                         static_cast<int>(notation));
}

std::string Util::ExactStr(double num) {
    if (std::isinf(num)) return num > 0 ? "inf" : "-inf";
    if (std::isnan(num)) return "NaN";
    const bool negative = num < 0;
    const double a = std::fabs(num);
    if (a >= 1e21) {
        // 15 significant digits, trailing zeros dropped: "1.5 x 10^96".
        std::string m = fmt::format("{0:.14e}", num);
        const size_t e = m.find('e');
        const int exponent = std::stoi(m.substr(e + 1));
        m.erase(e);
        while (m.back() == '0') m.pop_back();
        if (m.back() == '.') m.pop_back();
        return m + " x 10^" + std::to_string(exponent);
    }
    std::string text = negative ? "-" : "";
    if (a < 1000) {
        char buf[48];
        return text + std::string(buf, WritePlain(buf, buf + sizeof buf, RoundTwoDecimals(a)));
    }
    return text + GroupDigits(fmt::format("{0:.0f}", std::floor(a)));
}

std::string Util::NotationLegend(NumberNotation notation) {
    switch (notation) {
        case NumberNotation::Scientific:
            return "1.23e45 = 1.23 x 10^45: the number after e counts the digits after the first";
        case NumberNotation::Engineering:
            return "12.3e6 = 12.3 x 10^6: e counts zeros in steps of three (e3 = thousand, e6 = "
                   "million, e9 = billion)";
        case NumberNotation::Short:
            break;
    }
    return "K = thousand, M = million, B = billion, T = trillion, aa = 10^15, ab = 10^18, ... "
           "each further letter x1000";
}

bool Util::Covers(double balance, double price) {
    return balance >= price - kWholeSlack * std::max(1.0, std::fabs(price));
}

std::string_view Util::UnitSuffix(int index) {
    if (index < 0 || index >= kSymbolCount) return "zz";
    return kSuffixes.text[index];
}

std::string Util::ShortStr(double num, bool showDecimal) {
    if (std::isinf(num)) return "inf";
    if (std::isnan(num)) {
        Platform::Log::Error("ShortStr: the value is not a number");
        return "NaN";
    }
    char buf[48];
    if (num < 1000) {
        double value = showDecimal ? RoundTwoDecimals(num) : WholeUp(num);
        return std::string(buf, WritePlain(buf, buf + sizeof buf, value));
    }
    const auto& pow10 = Powers();
    int e = DecimalExponent(num);
    if (gNotation == NumberNotation::Scientific) {
        double m = std::rint(num / pow10[e] * 100) / 100;  // 1.00 .. 10 (no carry, as below)
        char* end = WritePlain(buf, buf + sizeof buf, m);
        return std::string(buf, end) + "e" + std::to_string(e);
    }
    int i = e / 3;
    int d = 2 - e % 3;  // decimals that keep three significant digits
    double m = num / pow10[3 * i];
    m = std::rint(m * pow10[d]) / pow10[d];
    char* end = WritePlain(buf, buf + sizeof buf, m);
    if (gNotation == NumberNotation::Engineering) {
        return std::string(buf, end) + "e" + std::to_string(3 * i);
    }
    std::string_view suffix = UnitSuffix(i);
    std::string text;
    text.reserve(static_cast<size_t>(end - buf) + suffix.size());
    text.append(buf, end).append(suffix);
    return text;
}

std::string Util::DurationWords(int64_t seconds) {
    const int64_t s = seconds > 0 ? seconds : 0;
    auto unit = [](int64_t n, const char* name) {
        return std::to_string(n) + " " + name + (n == 1 ? "" : "s");
    };
    struct Unit {
        int64_t mSeconds;
        const char* mName;
    };
    constexpr Unit kUnits[] = {{86400, "day"}, {3600, "hour"}, {60, "minute"}, {1, "second"}};
    for (size_t i = 0; i + 1 < std::size(kUnits); ++i) {
        const int64_t big = s / kUnits[i].mSeconds;
        if (big == 0) continue;
        const int64_t small = (s % kUnits[i].mSeconds) / kUnits[i + 1].mSeconds;
        std::string text = unit(big, kUnits[i].mName);
        if (small > 0) text += " " + unit(small, kUnits[i + 1].mName);
        return text;
    }
    return unit(s, "second");
}

std::string Util::GetTimeDesc(float _second, bool containZero) {
    float value = _second;
    if (std::isnan(value)) {
        Platform::Log::Error("GetTimeDesc: the duration is not a number");
        value = 0;
    }
    if (value == 0 && !containZero) return "--:--";
    int64_t s = 0;
    if (value >= 0x1p63f) {
        s = INT64_MAX;
    } else if (value > 0) {
        s = static_cast<int64_t>(value);
    }
    int64_t mm = (s % 3600) / 60;  // minutes and seconds always carry two digits
    int64_t ss = s % 60;
    if (s < 3600) return fmt::format("{0:02}:{1:02}", mm, ss);
    if (s < 86400) return fmt::format("{0}:{1:02}:{2:02}", s / 3600, mm, ss);
    return fmt::format("{0}D {1}:{2:02}:{3:02}", s / 86400, (s / 3600) % 24, mm, ss);
}

int64_t Util::CurrentSeconds() {
    return Platform::WallClock::NowTicks() / Platform::WallClock::kTicksPerSecond;
}

double Util::CurrentSecondsOfDouble() {
    return Platform::WallClock::NowSeconds();
}

int Util::RangeWithMax(int min, int max) {
    if (max < min) return min;
    if (max < INT_MAX) return Platform::Random::Range(min, max + 1);
    // max + 1 does not fit an int: draw over the range shifted one down.
    if (min == INT_MIN) return static_cast<int>(Platform::Random::NextU32());
    return Platform::Random::Range(min - 1, max) + 1;
}

Vector3 Util::GetBezierPoint(Vector3 start, Vector3 end, Vector3 center, float t) {
    float u = 1 - t;
    return start * (u * u) + center * (2 * t * u) + end * (t * t);
}

Vector3 Util::GetRotPos(Vector3 pos1, Vector3 centerPos, float angle, bool yAxis) {
    float rad = angle * 0.017453292f;
    float c = std::cos(rad);
    float s = std::sin(rad);
    Vector3 d = pos1 - centerPos;
    if (yAxis) {
        return {centerPos.x + d.x * c - d.z * s, centerPos.y, centerPos.z + d.z * c + d.x * s};
    }
    return {centerPos.x + d.x * c - d.y * s, centerPos.y + d.y * c + d.x * s, centerPos.z};
}

Quaternion Util::UpForwardQuat(Vector3 up, Vector3 forward, bool fixUp) {
    Vector3 r = Vector3::Cross(up, forward);
    if (fixUp) {
        up = Vector3::Cross(forward, r);
    } else {
        forward = Vector3::Cross(r, up);
    }
    return Quaternion::LookRotation(forward, up);
}

void Util::UpLookRotationByDir(Platform::Transform& trans, Platform::Vector3 up,
                               Platform::Vector3 forward, bool fixUp) {
    trans.SetRotation(UpForwardQuat(up, forward, fixUp));
}

void Util::SetLayerRecursively(Platform::GameObject& obj, int layer) {
    obj.SetLayer(layer);
    for (Platform::GameObject* child : obj.ChildObjects()) SetLayerRecursively(*child, layer);
}

}  // namespace Tandem
