// Fuzzes the stored-value text forms: parsing must never crash, and what is written must read
// back as promised (doubles to 15 significant digits, int64 values and int lists exactly).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/ValueText.h"

using Tandem::ValueText;

namespace {

// The view need not end in a null byte, so its length is passed to the format. Aborting is what
// makes the fuzzer report the input.
void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

// A written double reads back within half a unit of its 15th digit, and writing what was
// read gives the same text again.
void CheckDoubleRoundTrip(double value) {
    std::string text = ValueText::FormatDouble(value);
    double back = 0;
    if (!ValueText::TryParseDouble(text, back)) Fail("written double does not parse", text);
    if (std::isnan(value)) {
        // NaN compares unequal even to itself, so it is checked by class and by its exact text,
        // and returns before the comparisons below.
        if (!std::isnan(back) || text != "NaN") Fail("NaN changed", text);
        return;
    }
    if (std::isinf(value)) {
        if (back != value) Fail("infinity changed", text);
        return;
    }
    // The relative error is largest for a leading digit of 1: half a unit of the 15th digit of 1.0
    // is 5e-15, and 5.1e-15 leaves room for binary rounding. Subnormals hold fewer digits, so they
    // skip this check but not the two below.
    if (std::isnormal(value) && std::abs(back - value) > std::abs(value) * 5.1e-15) {
        Fail("double drifted beyond 15 digits", text);
    }
    // Needed for zero: -0.0 == 0.0, so no comparison of values would notice a lost sign.
    if (std::signbit(back) != std::signbit(value)) Fail("sign lost", text);
    if (ValueText::FormatDouble(back) != text) Fail("second round trip differs", text);
}

// The start value is a marker that shows whether a failed parse touched its output. The input text
// itself is not compared with the rewritten one, since one number can be spelled in several ways.
void CheckDoubleText(std::string_view text) {
    double value = -12345.0;
    if (!ValueText::TryParseDouble(text, value)) {
        if (value != -12345.0) Fail("failed parse wrote its output", text);
        return;
    }
    CheckDoubleRoundTrip(value);
}

void CheckInt64(int64_t value) {
    std::string text = ValueText::FormatInt64(value);
    int64_t back = 0;
    if (!ValueText::TryParseInt64(text, back) || back != value) Fail("int64 round trip", text);
}

// The 32-bit parser must accept exactly the texts whose 64-bit value fits: "2147483648" parses as
// int64 but is one too large, so TryParseInt32 has to refuse it.
void CheckIntegerText(std::string_view text) {
    int64_t wide = 0;
    bool okWide = ValueText::TryParseInt64(text, wide);
    if (okWide) CheckInt64(wide);
    int32_t narrow = 0;
    bool okNarrow = ValueText::TryParseInt32(text, narrow);
    bool fits = okWide && wide >= std::numeric_limits<int32_t>::min() &&
                wide <= std::numeric_limits<int32_t>::max();
    if (okNarrow != fits || (okNarrow && narrow != wide)) Fail("int32 and int64 disagree", text);
}

// An empty list is written as empty text, and parsing that text must return false. A caller
// therefore can't tell an empty list from a failed parse by the result alone.
void CheckIntList(const std::vector<int32_t>& list) {
    std::string text = ValueText::FormatIntList(list);
    std::vector<int32_t> back;
    int skipped = 0;
    bool ok = ValueText::TryParseIntList(text, back, skipped);
    if (list.empty()) {
        if (ok || !text.empty()) Fail("empty list is not stored as empty text", text);
        return;
    }
    if (!ok || back != list || skipped != 0) Fail("int list round trip", text);
}

void CheckIntListText(std::string_view text) {
    std::vector<int32_t> list;
    int skipped = 0;
    if (ValueText::TryParseIntList(text, list, skipped)) CheckIntList(list);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckDoubleText(text);
    CheckIntegerText(text);
    CheckIntListText(text);

    // The same bytes as raw values.
    if (size >= sizeof(double)) {
        double value;
        // The input may be unaligned, so the bits are copied rather than read through a cast
        // pointer. Raw bits also reach NaNs, infinities and subnormals that random text seldom
        // spells.
        std::memcpy(&value, data, sizeof value);
        CheckDoubleRoundTrip(value);
        int64_t wide;
        std::memcpy(&wide, data, sizeof wide);
        CheckInt64(wide);
    }
    // Division drops up to three trailing bytes; inputs shorter than four bytes test the empty
    // list.
    std::vector<int32_t> list(size / sizeof(int32_t));
    if (!list.empty()) std::memcpy(list.data(), data, list.size() * sizeof(int32_t));
    CheckIntList(list);
    return 0;
}
