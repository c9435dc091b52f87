#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tandem {

// The text forms of stored values. These strings are what the save file holds for doubles,
// int64 values and int lists, so they must stay stable across versions. All forms are
// locale independent ("." as decimal point, no group separators when writing).
class ValueText {
public:
    static constexpr int kDoubleDigits = 15;  // significant digits kept when writing a double

    // General form with at most 15 significant digits: fixed notation for decimal exponents
    // -5 < e < 15, otherwise mantissa, "E", sign and at least two exponent digits
    // (1.5E+20, 1E-05). Non-finite values are written "Infinity", "-Infinity", "NaN".
    static std::string FormatDouble(double value);
    // The same into `out`, reusing its capacity (no allocation once it is large enough).
    static void FormatDoubleTo(double value, std::string& out);

    // Accepts surrounding white space, a leading sign, digits with "," group separators in the
    // integer part, a decimal point, an exponent, and "Infinity"/"NaN" in any letter case.
    // Finite text beyond the double range clamps to the largest double of that sign, so that a
    // written maximum reads back. Returns false (and leaves `out`) when the text is no number.
    static bool TryParseDouble(std::string_view text, double& out);

    // Plain decimal with "-" for negatives.
    static std::string FormatInt64(int64_t value);

    // Surrounding white space and one leading sign allowed; digits only; false when out of range.
    static bool TryParseInt64(std::string_view text, int64_t& out);
    static bool TryParseInt32(std::string_view text, int32_t& out);

    // Elements joined by "," with no spaces; an empty list gives the empty text.
    static std::string FormatIntList(const std::vector<int32_t>& values);

    // False when the text is empty or only white space (the caller keeps its default).
    // Otherwise splits at every "," and keeps the pieces that parse as int32, in order;
    // `skipped` counts the non-empty pieces that did not parse.
    static bool TryParseIntList(std::string_view text, std::vector<int32_t>& out, int& skipped);

    // The white space the number parsers skip: tab, line feed, vertical tab, form feed,
    // carriage return and space.
    static bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static std::string_view Trim(std::string_view text);
};

}  // namespace Tandem
