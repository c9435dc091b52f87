/*
 * Checks the helpers that turn the text of a table cell into a value: trimming, integers, doubles,
 * floats, booleans and removal of a leading byte order mark. A parser returns whether it took the
 * text and writes the result through its second argument. The case tables therefore pair a text
 * with an optional, where an empty optional means the text must be refused. The tests share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <optional>
#include <string>

#include "tables/TableText.h"

using Tandem::TableText;

namespace {

TEST(TableTextTest, TrimRemovesAsciiAndUnicodeSpacesOnly) {
    struct Case {
        std::string in, out;
    };
    // The strings are split before "a" because a is a hex digit: written in one piece, "\xA0a"
    // would be read as a single longer escape.
    const Case cases[] = {
        {"  a b  ", "a b"},
        {"\ta\r", "a"},
        {"\r\n\v\f x \r", "x"},
        {"\xC2\xA0"
         "a"
         "\xE3\x80\x80",
         "a"},  // no-break and ideographic space
        {"\xE2\x80\x83"
         "a"
         "\xE2\x80\xAF",
         "a"},                             // em space, narrow no-break space
        {"\xE4\xB8\xAD", "\xE4\xB8\xAD"},  // a Chinese letter stays
        {"\xE2\x80\x8B"
         "a",
         "\xE2\x80\x8B"
         "a"},             // zero-width space is not white space
        {"\xC2", "\xC2"},  // a cut sequence stays
        {"   ", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TableText::Trim(c.in), c.out) << c.in;
    }
}

TEST(TableTextTest, ParseInt32AcceptsSignAndBlanksOnly) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    const Case cases[] = {
        {"5", 5},
        {"+5", 5},
        {"-5", -5},
        {" 7 ", 7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"1.5", std::nullopt},
        {"1,000", std::nullopt},
        {"0x10", std::nullopt},
        {"1 2", std::nullopt},
        {"+-1", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        // No case expects 99, so finding it afterwards proves that a refused text such as
        // "2147483648", one above the int32 maximum, wrote nothing.
        int32_t value = 99;
        EXPECT_EQ(TableText::ParseInt32(c.text, value), c.value.has_value()) << c.text;
        EXPECT_EQ(value, c.value.value_or(99)) << c.text;  // untouched on failure
    }
}

TEST(TableTextTest, ParseDoubleUsesEnUsConventions) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"1.5", 1.5},
        {"-2.25", -2.25},
        {"+3", 3.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"1E-2", 0.01},
        {"2.5e+1", 25.0},
        {"1,234.5", 1234.5},
        {"1,000,000", 1000000.0},
        {" 2.5 ", 2.5},
        {"0", 0.0},
        {"1,5", 15.0},  // ',' groups digits; it is never a decimal comma
        {",5", std::nullopt},
        {"1.5,0", std::nullopt},
        {"1.2.3", std::nullopt},
        {"e5", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e400", std::nullopt},
        {"0x1p3", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        // The same marker as for integers: "1e400" must fail without leaving an infinity or a
        // half-read number behind.
        double value = 99;
        EXPECT_EQ(TableText::ParseDouble(c.text, value), c.value.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value.value_or(99)) << c.text;
    }
}

TEST(TableTextTest, ParseFloatFailsBeyondFloatRange) {
    float value = 0;
    EXPECT_TRUE(TableText::ParseFloat("0.1", value));
    EXPECT_FLOAT_EQ(value, 0.1f);
    // 3.5e38 fits a double but lies above the largest float, about 3.4028e38. The refusal must
    // keep the 0.1 of the earlier call, while -3.4e38 is still inside the range.
    EXPECT_FALSE(TableText::ParseFloat("3.5e38", value));
    EXPECT_FLOAT_EQ(value, 0.1f);
    EXPECT_TRUE(TableText::ParseFloat("-3.4e38", value));
}

TEST(TableTextTest, ParseBoolTakesTrueOrFalseInAnyCase) {
    struct Case {
        const char* text;
        std::optional<bool> value;
    };
    const Case cases[] = {
        {"true", true},      {"TRUE", true},        {" False ", false},      {"fAlSe", false},
        {"1", std::nullopt}, {"yes", std::nullopt}, {"truee", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) {
        bool value = false;
        EXPECT_EQ(TableText::ParseBool(c.text, value), c.value.has_value()) << c.text;
        // The value is compared only for accepted texts; what a refused one leaves in the variable
        // is not fixed here.
        if (c.value) {
            EXPECT_EQ(value, *c.value) << c.text;
        }
    }
}

TEST(TableTextTest, ByteOrderMarkIsStrippedOnlyAtTheStart) {
    EXPECT_EQ(TableText::StripBom("\xEF\xBB\xBF"
                                  "a"),
              "a");
    EXPECT_EQ(TableText::StripBom("a\xEF\xBB\xBF"), "a\xEF\xBB\xBF");
    // Two of the mark's three bytes are not a mark, so the text comes back whole.
    EXPECT_EQ(TableText::StripBom("\xEF\xBB"), "\xEF\xBB");
}

}  // namespace
