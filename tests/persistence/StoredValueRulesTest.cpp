/*
 * Exercises the checks a stored setting passes on its way from Prefs through a typed key object to
 * the caller. The repair tests plant a raw value with Prefs, read it through a key class, then
 * look at three things: the value returned, the error lines that name the key, and what the store
 * holds afterwards. Prefs and StoredValueRules are shared by the whole process, so the fixture
 * resets both around each test. The log counts are exact, so loops that reuse a key clear the
 * capture before each round.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "persistence/DoubleCfgKey.h"
#include "persistence/FloatCfgKey.h"
#include "persistence/IntCfgKey.h"
#include "persistence/IntListCfgKey.h"
#include "persistence/LocalSave.h"
#include "persistence/LongCfgKey.h"
#include "persistence/StoredValueRules.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace Tandem {
namespace {

using Platform::Prefs;

class StoredValueRulesTest : public testing::Test {
protected:
    void SetUp() override {
        // Switch back to the memory store first: DeleteAll acts on whichever store is installed,
        // so the other order could empty the wrong one.
        Prefs::Use(nullptr);
        Prefs::DeleteAll();
        StoredValueRules::Reset();
    }
    void TearDown() override {
        Prefs::DeleteAll();
        // Drops limits set during a test, such as the 15-item cap on FactoryDataMgr_HeroIDs,
        // before they reach the next one.
        StoredValueRules::Reset();
    }
    // A member is built before SetUp runs, so lines logged during SetUp are captured too, and
    // GoodValuesPassSilently needs there to be none.
    Platform::ScopedCapture log;
};

// A hostile stored double per key: the value read is the repair, one error names the key,
// and the store holds the repair afterwards.
struct DoubleCase {
    const char* key;
    const char* stored;
    double defaultValue;
    double expected;
};

TEST_F(StoredValueRulesTest, HostileDoublesAreRepairedWithOneErrorNamingTheKey) {
    // In each row the expected value equals the default: "-Infinity" with default 50 must give 50,
    // not a fixed zero.
    const std::vector<DoubleCase> cases = {
        {"Global_Coin", "NaN", 0, 0},
        {"Global_Coin", "Infinity", 0, 0},
        {"Global_Coin", "-Infinity", 50, 50},
        {"Global_Coin", "-5", 0, 0},
        {"Global_Diamond", "-1E+300", 0, 0},
        {"Global_PlaySeconds", "NaN", 0, 0},
        {"Missiont_Target_1", "NaN", 0, 0},
        {"Missiont_Data_0", "-3", 0, 0},
        {"MissionMgr_TotalEarn", "Infinity", 0, 0},
        {"SomeUnruledKey", "NaN", 7, 7},  // non-finite is refused for every key
    };
    for (const DoubleCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
        // Global_Coin appears in several rows, so without this the error of an earlier row would
        // be counted again.
        log->Clear();
        Prefs::SetString(c.key, c.stored);
        DoubleCfgKey key(c.key, c.defaultValue);
        EXPECT_EQ(key.Val(), c.expected);
        EXPECT_EQ(log->Count(c.key, Platform::LogLevel::Error), 1);
        // The fallback -99 matches no expected value, so a key that had been removed instead of
        // rewritten would show up here.
        EXPECT_EQ(LocalSave::GetDouble(c.key, -99), c.expected);  // written back
        // Still one: reading the repaired value back adds no second error.
        EXPECT_EQ(log->Count(c.key, Platform::LogLevel::Error), 1);
    }
}

TEST_F(StoredValueRulesTest, GoodValuesPassSilently) {
    // 1.5E+20 is beyond the int64 range and 63900000000 is beyond int32, so each must be parsed at
    // the full width of its own key type.
    Prefs::SetString("Global_Coin", "1.5E+20");
    Prefs::SetInt("FactoryDataMgr_MainLV", 600);
    Prefs::SetString("Global_LastTime", "63900000000");
    EXPECT_EQ(DoubleCfgKey("Global_Coin", 0).Val(), 1.5e20);
    EXPECT_EQ(IntCfgKey("FactoryDataMgr_MainLV", 1).Val(), 600);
    EXPECT_EQ(LongCfgKey("Global_LastTime", 0).Val(), 63900000000);
    // An empty capture rules out lines of any level, not just errors.
    EXPECT_TRUE(log->Lines().empty());
}

struct IntCase {
    const char* key;
    int32_t stored;
    int32_t defaultValue;
    int32_t expected;
};

TEST_F(StoredValueRulesTest, HostileIntsAreRepaired) {
    const int32_t kMax = std::numeric_limits<int32_t>::max();
    // The lower bound depends on the key: a stored 0 is refused for FactoryDataMgr_MainLV and
    // Hero_12_LV, whose default here is 1, while Hero_12_Pos and UpgradeLv_4 are repaired to 0.
    const std::vector<IntCase> cases = {
        {"FactoryDataMgr_MainLV", 0, 1, 1},
        {"FactoryDataMgr_MainLV", -40, 1, 1},
        {"Global_MaxItemID", kMax, 0, 0},  // the next id would overflow
        {"Global_MaxItemID", -7, 0, 0},
        {"Hero_12_LV", 0, 1, 1},
        {"Hero_12_Pos", -3, 0, 0},
        {"UpgradeLv_4", -1, 0, 0},
        {"NoAdLimit_CommonAD_Multi_20270101", -2, 0, 0},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        log->Clear();
        Prefs::SetInt(c.key, c.stored);
        EXPECT_EQ(IntCfgKey(c.key, c.defaultValue).Val(), c.expected);
        EXPECT_EQ(log->Count(c.key, Platform::LogLevel::Error), 1);
        EXPECT_EQ(Prefs::GetInt(c.key), c.expected);
    }
}

TEST_F(StoredValueRulesTest, HostileLongsAreRepaired) {
    // This is the lowest int64, so the text still fits the type and the refusal has to come from
    // the value's range.
    Prefs::SetString("Buff_Speed_EndTime", "-9223372036854775808");
    EXPECT_EQ(LongCfgKey("Buff_Speed_EndTime", 0).Val(), 0);
    EXPECT_EQ(log->Count("Buff_Speed_EndTime", Platform::LogLevel::Error), 1);
    Prefs::SetString("Global_LastTime", "-1");
    EXPECT_EQ(LongCfgKey("Global_LastTime", 0).Val(), 0);
    EXPECT_EQ(Prefs::GetString("Global_LastTime"), "0");
}

TEST_F(StoredValueRulesTest, NonFiniteFloatsAreRepaired) {
    // NaN compares unequal to everything, itself included, so a NaN that slipped through would
    // fail the comparisons with 0.5 below.
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        log->Clear();
        Prefs::SetFloat("Volume", bad);
        EXPECT_EQ(FloatCfgKey("Volume", 0.5f).Val(), 0.5f);
        EXPECT_EQ(log->Count("Volume", Platform::LogLevel::Error), 1);
        EXPECT_EQ(Prefs::GetFloat("Volume"), 0.5f);
    }
}

TEST_F(StoredValueRulesTest, HeroListIsCutToTheFloorAndLosesIdsPastInt32) {
    StoredValueRules::SetMaxItems("FactoryDataMgr_HeroIDs", 15);
    std::string text;
    // Builds "1,2,...,20000", far above the cap of 15, so the cut keeps the first 15 entries in
    // their stored order.
    for (int i = 1; i <= 20000; ++i) text += (i > 1 ? "," : "") + std::to_string(i);
    Prefs::SetString("FactoryDataMgr_HeroIDs", text);
    IntListCfgKey ids("FactoryDataMgr_HeroIDs", {});
    ASSERT_EQ(ids.Val().size(), 15u);
    EXPECT_EQ(ids.Val().back(), 15);
    // One error covers the whole cut, not one for each of the 19985 dropped entries.
    EXPECT_EQ(log->Count("FactoryDataMgr_HeroIDs", Platform::LogLevel::Error), 1);
    EXPECT_EQ(Prefs::GetString("FactoryDataMgr_HeroIDs"), "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15");

    log->Clear();
    // Only 3 and 5 survive: 2147483648 does not fit int32, -4 and 0 are below 1, and 2147483647
    // fits the type but is refused as well.
    Prefs::SetString("FactoryDataMgr_HeroIDs", "3,2147483648,-4,0,2147483647,5");
    IntListCfgKey again("FactoryDataMgr_HeroIDs", {});
    EXPECT_EQ(again.Val(), (std::vector<int32_t>{3, 5}));
    // A lower bound, because the test does not fix how many lines the four dropped ids share.
    EXPECT_GE(log->Count("FactoryDataMgr_HeroIDs", Platform::LogLevel::Error), 1);
    EXPECT_EQ(Prefs::GetString("FactoryDataMgr_HeroIDs"), "3,5");
}

TEST_F(StoredValueRulesTest, PatternsMatchWholeKeys) {
    EXPECT_TRUE(StoredValueRules::Matches("Hero_*_LV", "Hero_12_LV"));
    EXPECT_FALSE(StoredValueRules::Matches("Hero_*_LV", "Hero_12_LVX"));
    EXPECT_FALSE(StoredValueRules::Matches("Hero_*_LV", "XHero_12_LV"));
    EXPECT_TRUE(StoredValueRules::Matches("Global_Coin", "Global_Coin"));
    EXPECT_FALSE(StoredValueRules::Matches("Global_Coin", "Global_Coins"));
    // Check returns a reason when it refuses a value and an empty optional when it accepts one; 0
    // and 1 sit on either side of the limit.
    EXPECT_EQ(StoredValueRules::Check("FactoryDataMgr_MainLV", 0).value_or(""), "below 1");
    EXPECT_FALSE(StoredValueRules::Check("FactoryDataMgr_MainLV", 1).has_value());
}

}  // namespace
}  // namespace Tandem
