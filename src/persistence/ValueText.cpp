/*
 * Converts doubles, integers and integer lists to text and back, independent of the locale.
 * Writing a double goes through ToDecimal, which rounds and splits it, and then through one of the
 * two Append helpers. Reading a double rebuilds a plain form that std::from_chars accepts and
 * applies the sign last. Int32 and list parsing rest on the int64 parser and so share its rules.
 * The single-number parsers write `out` just before they return true, so a failed parse leaves the
 * caller's value alone.
 */
#include "persistence/ValueText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Tandem {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// `word` must already be lower case, since only `text` is folded, and only its ASCII letters.
bool EqualsNoCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

// The decimal mantissa and exponent of a double rounded to 15 significant digits.
struct Decimal {
    bool negative = false;
    // Characters '0' to '9' without a terminating null; read them together with `count`.
    char digits[ValueText::kDoubleDigits] = {};
    int count = 0;     // significant digits after trailing zeros are dropped
    int exponent = 0;  // decimal exponent of the first digit
};

// Needs a finite value, because the parsing below relies on the fixed layout. 1234.5 prints as
// "1.23450000000000e+03" and gives digits "12345", count 5 and exponent 3.
Decimal ToDecimal(double value) {
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                             ValueText::kDoubleDigits - 1);
    // buf holds "[-]d.ddddddddddddddde[+-]dd[d]".
    Decimal d;
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    d.digits[0] = *p;
    p += 2;  // the digit and the point
    for (int i = 1; i < ValueText::kDoubleDigits; ++i) d.digits[i] = *p++;
    ++p;  // 'e'
    // from_chars accepts a minus sign but no plus, so the plus is stepped over.
    std::from_chars(*p == '+' ? p + 1 : p, res.ptr, d.exponent);
    d.count = ValueText::kDoubleDigits;
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    return d;
}

// Places the point by the exponent. Digits "12345" with exponent 3 give "1234.5"; "12" with
// exponent 3 is padded to "1200"; "5" with exponent -2 gets one zero after the point and becomes
// "0.05".
void AppendFixed(std::string& out, const Decimal& d) {
    if (d.exponent >= 0) {
        for (int i = 0; i <= d.exponent; ++i) out += i < d.count ? d.digits[i] : '0';
        if (d.count > d.exponent + 1) {
            out += '.';
            out.append(d.digits + d.exponent + 1, d.digits + d.count);
        }
    } else {
        out += "0.";
        out.append(static_cast<size_t>(-d.exponent - 1), '0');
        out.append(d.digits, d.digits + d.count);
    }
}

void AppendScientific(std::string& out, const Decimal& d) {
    out += d.digits[0];
    if (d.count > 1) {
        out += '.';
        out.append(d.digits + 1, d.digits + d.count);
    }
    out += 'E';
    out += d.exponent < 0 ? '-' : '+';
    int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
}

// Reads exponent digits, saturating far beyond any double's range.
int ReadExponentDigits(std::string_view digits) {
    int value = 0;
    for (char c : digits) {
        // Capping at every step keeps the next multiplication by ten within int, however many
        // digits follow.
        value = std::min(value * 10 + (c - '0'), 1000000);
    }
    return value;
}

// Decimal exponent of the first non-zero digit of a cleaned number, to tell overflow
// from underflow when the converter reports the result out of range.
int LeadingMagnitude(std::string_view intDigits, std::string_view fracDigits, int exponent) {
    size_t first = intDigits.find_first_not_of('0');
    if (first != std::string_view::npos) {
        // "12" with exponent 400 gives 2 - 0 - 1 + 400 = 401.
        return static_cast<int>(intDigits.size() - first) - 1 + exponent;
    }
    size_t zeros = fracDigits.find_first_not_of('0');
    if (zeros == std::string_view::npos) zeros = fracDigits.size();
    // "0.001" with exponent -400 has two zeros after the point and gives -400 - 2 - 1 = -403.
    return exponent - static_cast<int>(zeros) - 1;
}

}  // namespace

std::string_view ValueText::Trim(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    // A view into `text`, valid no longer than the text itself; all white space gives an empty
    // view.
    return text.substr(begin, end - begin);
}

std::string ValueText::FormatDouble(double value) {
    std::string out;
    FormatDoubleTo(value, out);
    return out;
}

void ValueText::FormatDoubleTo(double value, std::string& out) {
    out.clear();
    if (std::isnan(value)) {
        out = "NaN";
        return;
    }
    if (std::isinf(value)) {
        out = value > 0 ? "Infinity" : "-Infinity";
        return;
    }
    // The notation is chosen after rounding: 999999999999999.9 rounds up to exponent 15 and is
    // written "1E+15".
    Decimal d = ToDecimal(value);
    // Negative zero keeps its sign and is written "-0".
    if (d.negative) out += '-';
    if (d.count == 1 && d.digits[0] == '0') {
        out += '0';
    } else if (d.exponent > -5 && d.exponent < kDoubleDigits) {
        AppendFixed(out, d);
    } else {
        AppendScientific(out, d);
    }
}

bool ValueText::TryParseDouble(std::string_view text, double& out) {
    std::string_view s = Trim(text);
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

    std::string_view word = s.substr(i);
    // The whole remainder must match, so "inf" is not accepted. For "nan" below, a leading sign is
    // allowed but has no effect.
    if (EqualsNoCase(word, "infinity")) {
        out = negative ? -std::numeric_limits<double>::infinity()
                       : std::numeric_limits<double>::infinity();
        return true;
    }
    if (EqualsNoCase(word, "nan")) {
        out = std::numeric_limits<double>::quiet_NaN();
        return true;
    }

    // Collect the digits without group separators for the converter.
    std::string intDigits;
    std::string fracDigits;
    // Group sizes are not checked: "1,234" and "12,34" both read as 1234.
    while (i < s.size()) {
        if (IsDigit(s[i])) {
            intDigits += s[i];
        } else if (s[i] != ',' || intDigits.empty()) {
            break;  // a group separator only counts after the first digit
        }
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) fracDigits += s[i++];
    }
    // One side of the point is enough: "5." and ".5" pass, "." alone does not.
    if (intDigits.empty() && fracDigits.empty()) return false;

    int exponent = 0;
    std::string_view exponentText;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        size_t digitsBegin = j;
        while (j < s.size() && IsDigit(s[j])) ++j;
        if (j == digitsBegin) return false;  // "1e" or "1e+" is no number
        // The sign stays in this text, as from_chars allows a plus inside an exponent. The numeric
        // exponent below serves just to tell overflow from underflow.
        exponentText = s.substr(i + 1, j - i - 1);
        exponent = ReadExponentDigits(s.substr(digitsBegin, j - digitsBegin));
        if (expNegative) exponent = -exponent;
        i = j;
    }
    // Anything left over, as in "1.5x", rejects the whole text.
    if (i != s.size()) return false;

    std::string clean = intDigits.empty() ? "0" : intDigits;
    if (!fracDigits.empty()) clean += '.' + fracDigits;
    if (!exponentText.empty()) {
        clean += 'e';
        clean += exponentText;
    }
    double value = 0;
    auto res = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // from_chars leaves `value` untouched when out of range, so the result is picked here:
        // "1e400" clamps, "1e-400" becomes 0. The largest double is written as
        // 1.79769313486232E+308, rounded up past the range, and this clamp brings it back.
        bool overflow = LeadingMagnitude(intDigits, fracDigits, exponent) >= 0;
        value = overflow ? std::numeric_limits<double>::max() : 0.0;
    } else if (res.ec != std::errc() || res.ptr != clean.data() + clean.size()) {
        return false;
    }
    out = negative ? -value : value;
    return true;
}

std::string ValueText::FormatInt64(int64_t value) {
    // The longest result, the int64 minimum, takes 20 characters.
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

bool ValueText::TryParseInt64(std::string_view text, int64_t& out) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    // The empty check is needed because all_of is true for an empty range. The digit test also
    // rejects a second sign, as in "--5".
    if (s.empty() || !std::all_of(s.begin(), s.end(), IsDigit)) return false;
    uint64_t magnitude = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), magnitude);
    if (res.ec != std::errc()) return false;
    constexpr uint64_t kMaxPositive = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // The negative side reaches one further: -9223372036854775808 passes, the same digits without
    // the minus fail.
    if (magnitude > kMaxPositive + (negative ? 1u : 0u)) return false;
    // Negate in unsigned arithmetic so that the minimum value does not overflow.
    out = negative ? static_cast<int64_t>(0u - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

bool ValueText::TryParseInt32(std::string_view text, int32_t& out) {
    int64_t wide = 0;
    if (!TryParseInt64(text, wide)) return false;
    // `wide` is checked before narrowing, so 2147483648 fails instead of wrapping.
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) {
        return false;
    }
    out = static_cast<int32_t>(wide);
    return true;
}

std::string ValueText::FormatIntList(const std::vector<int32_t>& values) {
    std::string out;
    char buf[16];
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        auto res = std::to_chars(buf, buf + sizeof buf, values[i]);
        out.append(buf, res.ptr);
    }
    return out;
}

bool ValueText::TryParseIntList(std::string_view text, std::vector<int32_t>& out, int& skipped) {
    skipped = 0;
    // This early return comes before the clear, so the caller's list survives blank text.
    if (Trim(text).empty()) return false;
    out.clear();
    size_t begin = 0;
    // The last piece ends at text.size() and moves `begin` one past it, which stops the loop.
    // "1,,x,3" gives {1, 3} with `skipped` 1, as the empty piece is not counted.
    while (begin <= text.size()) {
        size_t end = text.find(',', begin);
        if (end == std::string_view::npos) end = text.size();
        std::string_view piece = text.substr(begin, end - begin);
        int32_t value = 0;
        if (TryParseInt32(piece, value)) {
            out.push_back(value);
        } else if (!Trim(piece).empty()) {
            ++skipped;
        }
        begin = end + 1;
    }
    return true;
}

}  // namespace Tandem
