/*
 * Turns raw table cells into trimmed views and typed values without consulting the process locale.
 * The integer and real parsers follow one path: trim the text, settle the signs that
 * std::from_chars does not take, convert into a local, and assign `out` only once the whole text
 * has been used. ParseFloat goes through ParseDouble, and ParseBool through EqualsIgnoreCase.
 * There is no shared state, and the returned views point into the caller's text, which must
 * outlive them.
 */
#include "tables/TableText.h"

#include <cfloat>
#include <charconv>
#include <cmath>

namespace Tandem {
namespace {

bool IsAsciiSpace(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Whether the bytes form one of the multi-byte Unicode spaces in UTF-8.
bool IsUnicodeSpace(std::string_view s) {
    // Plain char may be signed, in which case a byte such as 0xC2 would be negative and match none
    // of the constants below.
    auto b = [&s](size_t i) { return static_cast<unsigned char>(s[i]); };
    if (s.size() == 2) return b(0) == 0xC2 && (b(1) == 0x85 || b(1) == 0xA0);
    if (s.size() != 3) return false;
    if (b(0) == 0xE1) return b(1) == 0x9A && b(2) == 0x80;  // ogham space mark
    if (b(0) == 0xE3) return b(1) == 0x80 && b(2) == 0x80;  // ideographic space
    if (b(0) != 0xE2) return false;
    // In well-formed UTF-8 the third byte is at least 0x80, so the first test covers U+2000 to
    // U+200A. The others are the line and paragraph separators and the narrow no-break space.
    if (b(1) == 0x80) return b(2) <= 0x8A || b(2) == 0xA8 || b(2) == 0xA9 || b(2) == 0xAF;
    return b(1) == 0x81 && b(2) == 0x9F;
}

// Length of the white space starting at the front of `s` (0 if none).
size_t SpaceAtFront(std::string_view s) {
    if (s.empty()) return 0;
    if (IsAsciiSpace(static_cast<unsigned char>(s[0]))) return 1;
    // The order of the two lengths does not matter: the lead bytes differ (0xC2 against 0xE1 to
    // 0xE3), so the same bytes cannot match both.
    for (size_t n : {2u, 3u}) {
        if (s.size() >= n && IsUnicodeSpace(s.substr(0, n))) return n;
    }
    return 0;
}

// Length of the white space ending at the back of `s` (0 if none).
size_t SpaceAtBack(std::string_view s) {
    if (s.empty()) return 0;
    if (IsAsciiSpace(static_cast<unsigned char>(s.back()))) return 1;
    for (size_t n : {2u, 3u}) {
        if (s.size() >= n && IsUnicodeSpace(s.substr(s.size() - n))) return n;
    }
    return 0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

template <class T>
bool ParseInteger(std::string_view text, T& out) {
    text = TableText::Trim(text);
    // std::from_chars accepts a leading '-' but no '+', so the plus is dropped here. The check
    // after it refuses "+-5", which would otherwise read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // An overflow shows in `ec`, and left-over characters as in "12x" show in `ptr`.
    if (ec != std::errc() || ptr != end) return false;
    out = value;
    return true;
}

char Lower(char c) {
    // Bytes outside A to Z pass unchanged, so multi-byte UTF-8 sequences stay intact.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string_view TableText::Trim(std::string_view text) {
    while (size_t n = SpaceAtFront(text)) text.remove_prefix(n);
    while (size_t n = SpaceAtBack(text)) text.remove_suffix(n);
    return text;
}

std::string_view TableText::StripBom(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    // substr clips its length to the text, so input shorter than the mark is compared without
    // running past its end.
    return text.substr(0, kBom.size()) == kBom ? text.substr(kBom.size()) : text;
}

bool TableText::ParseInt32(std::string_view text, int32_t& out) {
    return ParseInteger(text, out);
}

bool TableText::ParseInt64(std::string_view text, int64_t& out) {
    return ParseInteger(text, out);
}

// Rebuilds the number in a form std::from_chars takes: " +1,234.5e+3 " becomes "1234.5e3" and
// gives 1234500.
bool TableText::ParseDouble(std::string_view text, double& out) {
    text = Trim(text);
    // Check the grammar and copy the number without its group separators and '+' signs.
    std::string clean;
    clean.reserve(text.size());
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') clean += '-';
        ++i;
    }
    size_t digits = 0;
    // A comma counts only after a first digit, and group widths are not checked: ",5" fails while
    // "1,23" reads as 123. Commas after the decimal point stop the scan and fail the length check
    // further down.
    for (; i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && digits > 0)); ++i) {
        if (text[i] != ',') {
            clean += text[i];
            ++digits;
        }
    }
    if (i < text.size() && text[i] == '.') {
        clean += text[i++];
        for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) clean += text[i];
    }
    // Digits on either side of the point are enough, so ".5" and "5." pass, while an empty text,
    // "-" and "." fail.
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        clean += text[i++];
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            if (text[i] == '-') clean += '-';
            ++i;
        }
        size_t expDigits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++expDigits) clean += text[i];
        if (expDigits == 0) return false;
    }
    if (i != text.size()) return false;
    double value = 0;
    const char* end = clean.data() + clean.size();
    auto [ptr, ec] = std::from_chars(clean.data(), end, value);
    // Values beyond the range of a double (either way) do not parse.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool TableText::ParseFloat(std::string_view text, float& out) {
    double value = 0;
    // The range is checked before the cast because converting a double beyond the float range is
    // undefined behaviour. 1e39, for example, fails here.
    if (!ParseDouble(text, value) || std::fabs(value) > FLT_MAX) return false;
    out = static_cast<float>(value);
    return true;
}

bool TableText::ParseBool(std::string_view text, bool& out) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true"))
        out = true;
    else if (EqualsIgnoreCase(text, "false"))
        out = false;
    else
        return false;
    return true;
}

bool TableText::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Equal sizes are also what keeps the index into `b` within bounds in the loop.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

std::string TableText::ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = Lower(c);
    return lower;
}

}  // namespace Tandem
