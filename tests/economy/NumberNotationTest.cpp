/*
 * Checks how numbers and durations are turned into text: short, scientific and engineering
 * notation, exact digits, the legend and times in words. The notation in use is a single setting
 * shared by the whole process, which ShortStr reads, so each check selects one before it formats.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/NumberNotation.h"
#include "economy/Util.h"
#include "support/HeadlessFixture.h"

namespace {

using Tandem::NumberNotation;
using Tandem::Util;

class NumberNotationTest : public PylonTest::HeadlessFixture {
protected:
    // Puts the shared setting back to Short, or later tests that format numbers would depend on
    // the order in which tests run.
    void TearDown() override {
        Util::SetNotation(NumberNotation::Short);
        PylonTest::HeadlessFixture::TearDown();
    }
};

struct NotationCase {
    double mNum;
    const char* mShort;
    const char* mScientific;
    const char* mEngineering;
};

TEST_F(NumberNotationTest, EachNotationWritesThreeSignificantDigits) {
    // The unit is chosen before rounding: 999999 is 999.999 thousand and becomes 1000K, not 1M.
    // Engineering keeps the exponent a multiple of three, so 4.56e46 reads 45.6e45.
    const std::vector<NotationCase> cases = {
        {999, "999", "999", "999"},
        {999.4, "1000", "1000", "1000"},  // below 1000 every notation writes the plain value
        {1000, "1K", "1e3", "1e3"},
        {1234, "1.23K", "1.23e3", "1.23e3"},
        {12345, "12.3K", "1.23e4", "12.3e3"},
        {123456, "123K", "1.23e5", "123e3"},
        {1500000, "1.5M", "1.5e6", "1.5e6"},
        {1.23e45, "1.23ak", "1.23e45", "1.23e45"},
        {4.56e46, "45.6ak", "4.56e46", "45.6e45"},
        {999999, "1000K", "10e5", "1000e3"},  // rounding never carries into the next unit
    };
    for (const NotationCase& c : cases) {
        SCOPED_TRACE(c.mNum);
        Util::SetNotation(NumberNotation::Short);
        EXPECT_EQ(Util::ShortStr(c.mNum, false), c.mShort);
        Util::SetNotation(NumberNotation::Scientific);
        EXPECT_EQ(Util::ShortStr(c.mNum, false), c.mScientific);
        Util::SetNotation(NumberNotation::Engineering);
        EXPECT_EQ(Util::ShortStr(c.mNum, false), c.mEngineering);
    }
}

TEST_F(NumberNotationTest, AnUnknownNotationIsRefusedAndTheCurrentOneStays) {
    Util::SetNotation(NumberNotation::Engineering);
    Util::SetNotation(static_cast<NumberNotation>(7));
    EXPECT_EQ(Util::Notation(), NumberNotation::Engineering);
    EXPECT_EQ(log->Count("unknown number notation 7", Platform::LogLevel::Error), 1);
}

TEST_F(NumberNotationTest, ExactValuesGroupTheirDigits) {
    // Grouped values lose their fraction (1234567.89) while small ones keep it (12.5). Very large
    // values change to a power of ten, where a row of digits would be unreadable.
    const std::vector<std::pair<double, std::string>> cases = {
        {0, "0"},
        {12.5, "12.5"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {1234567.89, "1,234,567"},
        {-45000, "-45,000"},
        {1e18, "1,000,000,000,000,000,000"},
        {1.5e96, "1.5 x 10^96"},
        {1.23456789012345e45, "1.23456789012345 x 10^45"},
    };
    for (const auto& [num, text] : cases) EXPECT_EQ(Util::ExactStr(num), text) << num;
}

TEST_F(NumberNotationTest, TheLegendExplainsTheNotationInUse) {
    // rfind from position 0 can match only at the start, so this checks the opening words and not
    // mere presence.
    EXPECT_EQ(Util::NotationLegend(NumberNotation::Short).rfind("K = thousand, M = million, ", 0),
              0u);
    EXPECT_NE(Util::NotationLegend(NumberNotation::Scientific).find("1.23e45 = 1.23 x 10^45"),
              std::string::npos);
    EXPECT_NE(Util::NotationLegend(NumberNotation::Engineering).find("e3 = thousand"),
              std::string::npos);
}

TEST_F(NumberNotationTest, DurationsInWordsKeepTheirTwoLargestUnits) {
    // Units below the two largest are dropped, not rounded: 90061 is 1 day, 1 hour, 1 minute and 1
    // second and reads as 1 day 1 hour. A negative time counts as zero.
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {0, "0 seconds"},           {1, "1 second"},         {45, "45 seconds"},
        {60, "1 minute"},           {300, "5 minutes"},      {61, "1 minute 1 second"},
        {7260, "2 hours 1 minute"}, {90061, "1 day 1 hour"}, {-5, "0 seconds"},
    };
    for (const auto& [secs, text] : cases) EXPECT_EQ(Util::DurationWords(secs), text) << secs;
}

}  // namespace
