/*
 * Checks the typed keys that hold a value in memory and mirror it into Prefs. A key loads once
 * when constructed, falling back to its default, and Val with an argument writes the store and
 * then notifies the subscribers. Most tests therefore set a value through one key, look at the raw
 * Prefs entry, and build a second key of the same name to stand for a restart. The last test does
 * the same over a real save file. Prefs is shared by the whole process, so the fixture empties it
 * around the tests.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "persistence/BoolCfgKey.h"
#include "persistence/DoubleCfgKey.h"
#include "persistence/EnumCfgKey.h"
#include "persistence/FloatCfgKey.h"
#include "persistence/IntCfgKey.h"
#include "persistence/IntListCfgKey.h"
#include "persistence/LongCfgKey.h"
#include "persistence/RewardTypeCfgKey.h"
#include "persistence/StringCfgKey.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace Tandem {
namespace {

using Platform::LogLevel;
using Platform::Prefs;

// Every test starts from an empty memory store.
class CfgKeyTest : public testing::Test {
protected:
    void SetUp() override {
        // Selecting the memory store comes first, so that DeleteAll clears that one and not a
        // store another test had put in use.
        Prefs::Use(nullptr);
        Prefs::DeleteAll();
    }
    void TearDown() override { Prefs::DeleteAll(); }
};

// One key of each basic kind goes through default, set, raw stored form and reload. Doubles, longs
// and lists are stored as text, bools as an int.
TEST_F(CfgKeyTest, KindsLoadTheirDefaultWhenAbsentAndStoreTheirForm) {
    IntCfgKey guide("Global_GuideLevel", 1);
    BoolCfgKey sound("Global_Sound", true);
    FloatCfgKey volume("Volume", 0.5f);
    DoubleCfgKey coin("Global_Coin", 0);
    LongCfgKey lastTime("SignedLong", 0);
    StringCfgKey version("Game_Version", "");
    IntListCfgKey heroes("FactoryDataMgr_HeroIDs", {});
    EXPECT_EQ(guide.Val(), 1);
    EXPECT_TRUE(sound.Val());
    EXPECT_EQ(volume.Val(), 0.5f);
    EXPECT_FALSE(Prefs::HasKey("Global_GuideLevel"));  // loading writes nothing

    guide.Val(4);
    sound.Val(false);
    volume.Val(0.75f);
    coin.Val(1.5e20);
    lastTime.Val(-1700000000123);
    version.Val("0.1.0");
    heroes.Val({3, 1, 2});
    EXPECT_EQ(Prefs::GetInt("Global_GuideLevel"), 4);
    // The fallback 7 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::GetInt("Global_Sound", 7), 0);
    EXPECT_EQ(Prefs::GetFloat("Volume"), 0.75f);
    EXPECT_EQ(Prefs::GetString("Global_Coin"), "1.5E+20");
    EXPECT_EQ(Prefs::GetString("SignedLong"), "-1700000000123");
    EXPECT_EQ(Prefs::GetString("Game_Version"), "0.1.0");
    EXPECT_EQ(Prefs::GetString("FactoryDataMgr_HeroIDs"), "3,1,2");

    // A second owner created later (a restart) sees the stored values.
    EXPECT_EQ(IntCfgKey("Global_GuideLevel", 1).Val(), 4);
    // The default here is the opposite of what was stored, so a key that failed to load would show
    // up as true.
    EXPECT_FALSE(BoolCfgKey("Global_Sound", true).Val());
    EXPECT_EQ(FloatCfgKey("Volume", 0.f).Val(), 0.75f);
    EXPECT_EQ(DoubleCfgKey("Global_Coin", 0).Val(), 1.5e20);
    EXPECT_EQ(LongCfgKey("SignedLong", 0).Val(), -1700000000123);
    EXPECT_EQ(StringCfgKey("Game_Version", "").Val(), "0.1.0");
    EXPECT_EQ(IntListCfgKey("FactoryDataMgr_HeroIDs", {}).Val(), (std::vector<int32_t>{3, 1, 2}));
}

TEST_F(CfgKeyTest, DoubleKeepsFifteenSignificantDigits) {
    DoubleCfgKey coin("Global_Coin", 0);
    coin.Val(1234567890123456789.0);               // 19 significant digits
    EXPECT_EQ(coin.Val(), 1234567890123456789.0);  // memory keeps the exact value
    // Fifteen digits remain after rounding: 1.23456789012345|6789 becomes 1.23456789012346. The
    // running game keeps the full value, and only a reload sees the rounded one.
    EXPECT_EQ(Prefs::GetString("Global_Coin"), "1.23456789012346E+18");
    EXPECT_EQ(DoubleCfgKey("Global_Coin", 0).Val(), 1.23456789012346E+18);

    // Absent: the default goes through the text form too.
    EXPECT_EQ(DoubleCfgKey("Absent", 0.1 + 0.2).Val(), 0.3);
}

TEST_F(CfgKeyTest, UnparsableNumbersLoadAsZeroNotTheDefault) {
    Platform::ScopedCapture log;
    Prefs::SetString("Global_Diamond", "lots");
    Prefs::SetString("Buff_Profit_2_EndTime", "12:30");
    // Text that is present but unreadable gives 0 and one logged error. The defaults 5 and 9 apply
    // only when the key is absent.
    EXPECT_EQ(DoubleCfgKey("Global_Diamond", 5).Val(), 0.0);
    EXPECT_EQ(LongCfgKey("Buff_Profit_2_EndTime", 9).Val(), 0);
    EXPECT_EQ(log->Count("is not a number", LogLevel::Error), 1);
    EXPECT_EQ(log->Count("is not an integer", LogLevel::Error), 1);

    // Spaces around the number are accepted.
    Prefs::SetString("SignedLong", " -42 ");
    EXPECT_EQ(LongCfgKey("SignedLong", 9).Val(), -42);
    EXPECT_EQ(LongCfgKey("AbsentLong", 9).Val(), 9);
}

TEST_F(CfgKeyTest, BoolIsTrueOnlyForAStoredOne) {
    // Only exactly 1 counts as true. The default passed below is true, so the false results for 0,
    // 2 and -1 come from the stored number and not from a fallback.
    const std::pair<int32_t, bool> stored[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (auto [raw, expected] : stored) {
        Prefs::SetInt("Global_Vibration", raw);
        EXPECT_EQ(BoolCfgKey("Global_Vibration", true).Val(), expected) << raw;
    }
    EXPECT_TRUE(BoolCfgKey("AbsentBool", true).Val());
    EXPECT_FALSE(BoolCfgKey("AbsentBool", false).Val());
}

TEST_F(CfgKeyTest, IntListDropsBadPiecesAndKeepsTheDefaultForEmptyText) {
    Platform::ScopedCapture log;
    const std::vector<int32_t> fallback = {9, 9};
    // The empty piece and "x" are dropped while 3, 5 and 7 keep their order. The whole text yields
    // a single error line, not one per bad piece.
    Prefs::SetString("L", "3,,5,x,7");
    EXPECT_EQ(IntListCfgKey("L", fallback).Val(), (std::vector<int32_t>{3, 5, 7}));
    EXPECT_EQ(log->Count("not int32 numbers", LogLevel::Error), 1);

    Prefs::SetString("L", "");
    EXPECT_EQ(IntListCfgKey("L", fallback).Val(), fallback);
    Prefs::SetString("L", "  ");
    EXPECT_EQ(IntListCfgKey("L", fallback).Val(), fallback);
    // A lone comma is not blank text: it is a list whose pieces are all dropped, so the result is
    // an empty list and not the fallback.
    Prefs::SetString("L", ",");
    EXPECT_TRUE(IntListCfgKey("L", fallback).Val().empty());
    EXPECT_EQ(IntListCfgKey("Absent", fallback).Val(), fallback);

    IntListCfgKey list("L", {});
    list.Val({});
    EXPECT_EQ(Prefs::GetString("L", "?"), "");
}

TEST_F(CfgKeyTest, ListChangedInPlaceIsWrittenBySave) {
    IntListCfgKey ids("FactoryDataMgr_HeroIDs", {1});
    // Edit hands out the list itself, so a change through it bypasses both the store and the key's
    // setter until Save is called.
    ids.Edit().push_back(2);
    EXPECT_FALSE(Prefs::HasKey("FactoryDataMgr_HeroIDs"));  // in place: not written
    ids.Save();
    EXPECT_EQ(Prefs::GetString("FactoryDataMgr_HeroIDs"), "1,2");
}

TEST_F(CfgKeyTest, SettingTheSameValueWritesAndNotifiesAgain) {
    IntCfgKey level("FactoryDataMgr_MainLV", 3);
    std::vector<std::string> heard;
    // Declared after the key and the list, so it is destroyed before them and no handler outlives
    // what it captured by reference.
    Subscriptions subs;
    subs += level.OnChange.Add([&](const int32_t& now, const int32_t& old) {
        heard.push_back("change " + std::to_string(now) + " " + std::to_string(old));
        EXPECT_EQ(Prefs::GetInt("FactoryDataMgr_MainLV"), now) << "the store is written first";
    });
    subs += level.OnChange0.Add([&] { heard.push_back("change0"); });

    level.Val(5);
    // The entry is removed behind the key's back. Setting 5 over 5 has to bring it back, which
    // shows that equal values are not skipped; the handler then hears 5 as both new and old value.
    Prefs::DeleteKey("FactoryDataMgr_MainLV");
    level.Val(5);
    EXPECT_EQ(Prefs::GetInt("FactoryDataMgr_MainLV"), 5);
    // Within one set, OnChange runs before OnChange0.
    EXPECT_EQ(heard, (std::vector<std::string>{"change 5 3", "change0", "change 5 5", "change0"}));
}

TEST_F(CfgKeyTest, ClearDataDeletesTheStoreKeyOnly) {
    // The default -1 differs from the values set later, so the reloaded key shows whether the
    // entry was really gone.
    IntCfgKey pos("Hero_7_Pos", -1);
    pos.Val(12);
    pos.ClearData();
    EXPECT_FALSE(Prefs::HasKey("Hero_7_Pos"));
    EXPECT_EQ(pos.Val(), 12);                          // memory keeps the last value
    EXPECT_EQ(IntCfgKey("Hero_7_Pos", -1).Val(), -1);  // a restart loads the default
    pos.Val(13);
    EXPECT_EQ(Prefs::GetInt("Hero_7_Pos"), 13);  // a later set writes it again
}

TEST_F(CfgKeyTest, AKeyWithoutStoreKeyNeverTouchesTheStore) {
    Prefs::SetInt("", 77);  // even a stored empty key is not read
    IntCfgKey empty("", 4);
    // The constructor that takes only a value makes a key with no store entry.
    IntCfgKey memoryOnly(6);
    DoubleCfgKey memoryDouble(2.5);
    EXPECT_EQ(empty.Val(), 4);
    EXPECT_FALSE(empty.IsPersistent());
    // Clears the entry planted above, so the later count of 0 measures only what these keys write.
    Prefs::DeleteAll();

    int changes = 0;
    Subscription counting = empty.OnChange0.Add([&] { ++changes; });
    empty.Val(8);
    memoryOnly.Val(9);
    memoryDouble.Val(1.0);
    empty.Save();
    empty.ClearData();
    EXPECT_EQ(Prefs::Current().Count(), 0u);
    EXPECT_EQ(empty.Val(), 8);
    EXPECT_EQ(memoryOnly.Val(), 9);
    // One from the single Val on the subscribed key. Save and ClearData raise nothing.
    EXPECT_EQ(changes, 1);  // notifications still run
}

// An entry of the wrong kind is treated as absent and gives the default, unlike unreadable text in
// an entry of the right kind, which gives 0 for a double.
TEST_F(CfgKeyTest, AKeyOfAnotherKindReadsAsTheDefault) {
    Prefs::SetInt("Mixed", 3);
    EXPECT_EQ(StringCfgKey("Mixed", "dflt").Val(), "dflt");
    EXPECT_EQ(DoubleCfgKey("Mixed", 2).Val(), 2.0);
    EXPECT_EQ(IntListCfgKey("Mixed", {1}).Val(), std::vector<int32_t>{1});
}

enum class Medal : int32_t { Bronze = 0, Silver = 1, Gold = 2 };

// The stored number is the enumerator's value, so renumbering an enumeration would change what
// existing saves mean.
TEST_F(CfgKeyTest, EnumerationsAreStoredAsTheirNumber) {
    EnumCfgKey<Medal> medal("Medal", Medal::Silver);
    EXPECT_EQ(medal.Val(), Medal::Silver);
    medal.Val(Medal::Gold);
    EXPECT_EQ(Prefs::GetInt("Medal"), 2);
    EXPECT_EQ(EnumCfgKey<Medal>("Medal", Medal::Bronze).Val(), Medal::Gold);

    RewardTypeCfgKey reward("Missiont_RewardType_0", static_cast<RewardType>(2));
    reward.Val(static_cast<RewardType>(3));
    EXPECT_EQ(Prefs::GetInt("Missiont_RewardType_0"), 3);
}

TEST_F(CfgKeyTest, HandlersMayAddAndRemoveHandlersWhileNotified) {
    IntCfgKey key("K", 0);
    std::vector<std::string> heard;
    Subscription self;
    Subscriptions added;
    // The handler goes on using its captures after self.Reset(), so the raise must keep a running
    // handler alive until it returns.
    self = key.OnChange.Add([&](const int32_t&, const int32_t&) {
        heard.push_back("once");
        self.Reset();
        added += key.OnChange.Add([&](const int32_t&, const int32_t&) { heard.push_back("late"); });
    });
    auto second =
        key.OnChange.Add([&](const int32_t&, const int32_t&) { heard.push_back("always"); });
    key.Val(1);
    // "late" was added during this raise and is not called until the next one.
    EXPECT_EQ(heard, (std::vector<std::string>{"once", "always"}));
    heard.clear();
    key.Val(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"always", "late"}));
    second.Reset();
    // The first handler removed itself and the second was just reset, so only "late" is left.
    EXPECT_EQ(key.OnChange.Count(), 1u);
}

TEST_F(CfgKeyTest, AHandlerGoesWithItsSubscriptionAlsoDuringANotification) {
    IntCfgKey key("K", 0);
    std::vector<std::string> heard;
    // Declared before the first handler so that its lambda can refer to it, but filled afterwards,
    // which puts it second in the calling order.
    Subscription later;
    Subscription first = key.OnChange0.Add([&] {
        heard.push_back("first");
        later.Reset();  // removed during the raise: not called any more
    });
    later = key.OnChange0.Add([&] { heard.push_back("later"); });
    key.Val(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    first.Reset();
    EXPECT_EQ(key.OnChange0.Count(), 0u);
    // Lives outside the block, so the key is destroyed while its subscription still exists.
    Subscription outliving;
    {
        IntCfgKey gone("Gone", 0);
        outliving = gone.OnChange0.Add([] {});
    }
    outliving.Reset();  // the key is gone: nothing touched
}

// The whole way: keys over a real save file, the process "restarted" by reopening it.
TEST_F(CfgKeyTest, ValuesSurviveARestartThroughTheSaveFile) {
    // mkdtemp writes the generated name over the six X characters in place, so it needs a
    // modifiable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "pylon-cfg-XXXXXX").string();
    const std::string dir = mkdtemp(pattern.data());
    {
        Platform::KeyValueStore store;
        ASSERT_TRUE(store.Open(dir).Ok());
        Prefs::Use(&store);
        // Each key is a temporary that is gone by the end of its statement, so what the second
        // half reads can only come from the file.
        DoubleCfgKey("Global_Coin", 0).Val(987654321.123);
        IntListCfgKey("FactoryDataMgr_HeroIDs", {}).Val({4, 5});
        BoolCfgKey("FactoryDataMgr_Inited", false).Val(true);
        IntCfgKey("Hero_4_LV", 1).Val(6);
        // Sets 6 in one key and deletes the entry through another, so after the reopen the default
        // 1 is expected.
        IntCfgKey("Hero_4_LV", 1).ClearData();
        // Prefs must let go of the store before the block ends and destroys it.
        Prefs::Use(nullptr);
    }  // closing saves
    Platform::KeyValueStore store;
    ASSERT_EQ(store.Open(dir).mStatus, Platform::StoreOpenStatus::Opened);
    Prefs::Use(&store);
    // Twelve significant digits fit within the fifteen that are stored, so this value returns
    // exactly.
    EXPECT_EQ(DoubleCfgKey("Global_Coin", 0).Val(), 987654321.123);
    EXPECT_EQ(IntListCfgKey("FactoryDataMgr_HeroIDs", {}).Val(), (std::vector<int32_t>{4, 5}));
    EXPECT_TRUE(BoolCfgKey("FactoryDataMgr_Inited", false).Val());
    EXPECT_EQ(IntCfgKey("Hero_4_LV", 1).Val(), 1);
    Prefs::Use(nullptr);
    store.Close();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Tandem
