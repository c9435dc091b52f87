#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tandem {

// Text helpers of the table format: trimming and the cell conversions, all with en-US
// conventions and independent of the process locale.
class TableText {
public:
    // Strips surrounding white space: ASCII blanks and control separators (tab, line feed,
    // carriage return, vertical tab, form feed, 0x1C-0x1F) and the Unicode spaces in UTF-8
    // (no-break space, ideographic space and the other general-punctuation spaces).
    static std::string_view Trim(std::string_view text);
    // The text without a leading UTF-8 byte-order mark.
    static std::string_view StripBom(std::string_view text);

    // Whole-text conversions; surrounding white space is allowed, anything else that does not
    // fit the grammar (or overflows) gives false and leaves `out` untouched.
    // Integers: [sign] digits.
    static bool ParseInt32(std::string_view text, int32_t& out);
    static bool ParseInt64(std::string_view text, int64_t& out);
    // Reals: [sign] digits with ',' group separators [. digits] [e [sign] digits]; at least one
    // digit before the exponent; no "inf" or "nan". A float out of its range fails.
    static bool ParseDouble(std::string_view text, double& out);
    static bool ParseFloat(std::string_view text, float& out);
    // "true" or "false" in any letter case.
    static bool ParseBool(std::string_view text, bool& out);

    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);  // ASCII letters
    static std::string ToLower(std::string_view text);                     // ASCII letters
};

}  // namespace Tandem
