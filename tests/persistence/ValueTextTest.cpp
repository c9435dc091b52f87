/*
 * Pins the exact text that ValueText writes and accepts for doubles, integers and int lists. Most
 * tests walk a table of cases and print the failing input, so a new rule usually needs just one
 * more row. Formatting and parsing of doubles have separate tables, and the reload test joins them
 * by formatting, parsing and formatting again. The parsers return a bool and write through an
 * output argument, so the table loops preload that output with a value that stands out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "persistence/ValueText.h"

namespace Tandem {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();

// The match with mText is exact, so letter case and the sign and padding of the exponent all
// count.
struct FormatCase {
    double mValue;
    const char* mText;
};

// The exponent after rounding picks the form: from -4 to 14 the digits are written out, outside
// that range an E form is used, with a sign and at least two exponent digits (1E-05, 1E+100).
// Trailing zeros are dropped, and negative zero keeps its sign.
TEST(ValueText, FormatsDoublesInTheGeneralFormWith15Digits) {
    // The text for kMax is rounded up: 1.7976931348623157E+308 becomes 1.79769313486232E+308,
    // which lies above the largest double. The parse table therefore requires that same text to
    // read back as kMax and not as infinity.
    const FormatCase cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {1.0, "1"},
        {-2.5, "-2.5"},
        {123456.0, "123456"},
        {123.456, "123.456"},
        {0.1 + 0.2, "0.3"},  // the 16th and 17th digits are dropped
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {12345678901234.5, "12345678901234.5"},
        {1e14, "100000000000000"},  // exponent 14: still fixed
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},                // exponent 15: exponent form
        {9999999999999999.0, "1E+16"},  // rounding carries into the exponent
        {1.5e20, "1.5E+20"},
        {1234567890123456789.0, "1.23456789012346E+18"},
        {1e100, "1E+100"},
        {0.0001, "0.0001"},  // exponent -4: still fixed
        {0.000123456, "0.000123456"},
        {0.00001, "1E-05"},  // exponent -5: exponent form
        {9.99999999999999e-5, "9.99999999999999E-05"},
        {-1e-100, "-1E-100"},
        {kMax, "1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(ValueText::FormatDouble(c.mValue), c.mText) << "value " << c.mValue;
    }
}

// mValue counts only when mOk is true; in failing rows it is a filler.
struct ParseCase {
    const char* mText;
    bool mOk;
    double mValue;
};

// Commas are simply skipped in the whole part, so 1,,2 reads as 12. Numbers too large for a double
// clamp to the largest finite one, while the word Infinity still gives a real infinity.
TEST(ValueText, ParsesDoublesInTheAcceptedForms) {
    const ParseCase cases[] = {
        {"0", true, 0.0},
        {"123456", true, 123456.0},
        {"1.5E+20", true, 1.5e20},
        {"1E-05", true, 1e-5},
        {"1e5", true, 1e5},
        {"2.5e-3", true, 0.0025},
        {"  12 ", true, 12.0},
        {"\t-3.25\r\n", true, -3.25},
        {"+7", true, 7.0},
        {"-3.", true, -3.0},
        {".5", true, 0.5},
        {"1,234.5", true, 1234.5},  // group separators
        {"1,000,000", true, 1e6},
        {"1,,2", true, 12.0},
        {"0.30000000000000004", true, 0.1 + 0.2},
        {"1.79769313486232E+308", true, kMax},  // the written maximum reads back
        {"1e400", true, kMax},
        {"-1e400", true, -kMax},
        {"1e-400", true, 0.0},
        {"Infinity", true, kInf},
        {"-infinity", true, -kInf},
        {"", false, 0},
        {"   ", false, 0},
        {"abc", false, 0},
        {"-", false, 0},
        {".", false, 0},
        {"1e", false, 0},
        {"1e+", false, 0},
        {"e5", false, 0},
        {",1", false, 0},  // a separator needs a digit before it
        {"1.2.3", false, 0},
        {"1.2,3", false, 0},  // no separators after the point
        {"1 000", false, 0},
        {"0x10", false, 0},
        {"12x", false, 0},
        {"--1", false, 0},
        {"+-1", false, 0},
        {"1e5.5", false, 0},
    };
    for (const ParseCase& c : cases) {
        // No row expects -99, so a parser that writes its output before it fails is caught below.
        double value = -99.0;
        ASSERT_EQ(ValueText::TryParseDouble(c.mText, value), c.mOk) << '"' << c.mText << '"';
        if (c.mOk) {
            EXPECT_EQ(value, c.mValue) << '"' << c.mText << '"';
        } else {
            EXPECT_EQ(value, -99.0) << "a failed parse must leave the output alone";
        }
    }
    // NaN compares unequal to itself, so it cannot be a row in the table and is checked with
    // isnan.
    double nan = 0;
    ASSERT_TRUE(ValueText::TryParseDouble(" NaN ", nan));
    EXPECT_TRUE(std::isnan(nan));
    // -0.0 == 0.0 holds, so only the sign bit can show that the minus survived.
    double negativeZero = 1;
    ASSERT_TRUE(ValueText::TryParseDouble("-0", negativeZero));
    EXPECT_TRUE(std::signbit(negativeZero));
}

TEST(ValueText, DoublesReloadRoundedTo15Digits) {
    const double values[] = {0.1 + 0.2, 1234567890123456789.0,
                             M_PI,      -M_E * 1e-200,
                             kMax,      std::numeric_limits<double>::min(),
                             1e15 + 1,  3e-5};
    for (double value : values) {
        std::string text = ValueText::FormatDouble(value);
        double back = 0;
        ASSERT_TRUE(ValueText::TryParseDouble(text, back)) << text;
        // Rounding to 15 digits moves a value by at most half a unit in the last digit, which
        // weighs most when the number starts with 1.000: 0.5e-14 of it, hence 5e-15. For 1e15 + 1
        // the text is 1E+15 and the error is 1, within a limit of about 5.
        EXPECT_NEAR(back, value, std::abs(value) * 5e-15) << text;
        EXPECT_EQ(ValueText::FormatDouble(back), text) << "a second round trip changes nothing";
    }
}

struct IntCase {
    const char* mText;
    bool mOk;
    int64_t mValue;
};

// The lowest int64 has a magnitude one above the highest, so a parser that reads the digits as a
// positive int64 and negates afterwards would reject a valid row.
TEST(ValueText, ParsesInt64AndInt32) {
    const IntCase cases[] = {
        {"0", true, 0},
        {" -42 ", true, -42},
        {"+7", true, 7},
        {"007", true, 7},
        {"9223372036854775807", true, std::numeric_limits<int64_t>::max()},
        {"-9223372036854775808", true, std::numeric_limits<int64_t>::min()},
        {"9223372036854775808", false, 0},
        {"-9223372036854775809", false, 0},
        {"99999999999999999999999", false, 0},
        {"", false, 0},
        {" ", false, 0},
        {"-", false, 0},
        {"+-5", false, 0},
        {"- 5", false, 0},
        {"1.0", false, 0},
        {"1,000", false, 0},
        {"1e3", false, 0},
        {"12x", false, 0},
    };
    for (const IntCase& c : cases) {
        int64_t value = -99;
        ASSERT_EQ(ValueText::TryParseInt64(c.mText, value), c.mOk) << '"' << c.mText << '"';
        if (c.mOk) {
            EXPECT_EQ(value, c.mValue) << '"' << c.mText << '"';
        }
    }
    // The two rejected values are one step outside int32 but fit in int64, so the narrower range
    // needs a check of its own.
    int32_t small = 0;
    EXPECT_TRUE(ValueText::TryParseInt32("-2147483648", small));
    EXPECT_EQ(small, std::numeric_limits<int32_t>::min());
    EXPECT_TRUE(ValueText::TryParseInt32(" 2147483647", small));
    EXPECT_EQ(small, std::numeric_limits<int32_t>::max());
    EXPECT_FALSE(ValueText::TryParseInt32("2147483648", small));
    EXPECT_FALSE(ValueText::TryParseInt32("-2147483649", small));
}

TEST(ValueText, FormatsInt64AsPlainDecimal) {
    EXPECT_EQ(ValueText::FormatInt64(0), "0");
    EXPECT_EQ(ValueText::FormatInt64(-15), "-15");
    EXPECT_EQ(ValueText::FormatInt64(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(ValueText::FormatInt64(std::numeric_limits<int64_t>::max()), "9223372036854775807");
}

// mSkipped counts items that hold something other than an int32. Empty items are dropped without
// being counted: 3,,5,x,7 has five items, keeps three and reports one, the x.
struct ListCase {
    const char* mText;
    bool mOk;  // false: the caller keeps its default
    std::vector<int32_t> mValues;
    int mSkipped;
};

TEST(ValueText, ParsesIntLists) {
    const ListCase cases[] = {
        {"3,,5,x,7", true, {3, 5, 7}, 1},
        {"1,-2,3", true, {1, -2, 3}, 0},
        {" 1 , 2 ", true, {1, 2}, 0},
        {"1,2,", true, {1, 2}, 0},
        {",", true, {}, 0},  // text without numbers: a new empty list
        {"x", true, {}, 1},
        {"99999999999,4", true, {4}, 1},  // beyond int32
        {"1.5,2", true, {2}, 1},
        {"", false, {}, 0},
        {"  \t", false, {}, 0},
    };
    for (const ListCase& c : cases) {
        // The -1 must disappear on success, which shows that the list is replaced and not appended
        // to.
        std::vector<int32_t> values = {-1};
        int skipped = -1;
        ASSERT_EQ(ValueText::TryParseIntList(c.mText, values, skipped), c.mOk)
            << '"' << c.mText << '"';
        if (!c.mOk) continue;
        EXPECT_EQ(values, c.mValues) << '"' << c.mText << '"';
        EXPECT_EQ(skipped, c.mSkipped) << '"' << c.mText << '"';
    }
}

// An empty list becomes empty text, which TryParseIntList refuses, so reading it back leaves the
// caller's default in place instead of giving an empty list.
TEST(ValueText, FormatsIntListsWithoutSpaces) {
    EXPECT_EQ(ValueText::FormatIntList({}), "");
    EXPECT_EQ(ValueText::FormatIntList({7}), "7");
    EXPECT_EQ(ValueText::FormatIntList({1, -2, 2147483647}), "1,-2,2147483647");
}

}  // namespace
}  // namespace Tandem
