/*
 * Covers the ad-free state, both timed and permanent, and the daily use counters that apply while
 * it is on. The tests move a simulated wall clock and restart the game world to see what is kept
 * in the store. Counters are stored per placement and per date, so a new day begins at zero
 * without anything being erased.
 */
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/Util.h"
#include "meta/ads/NoAdMgr.h"
#include "support/EconomyWorld.h"

using namespace Tandem;
using Platform::WallClock;

namespace {

class NoAdMgrTest : public PylonTest::EconomyWorld {
protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        // Subscribed after the world is up, so saves made while it starts are not counted.
        mSavesHeard =
            EventManager::Subscribe<LGEventGameSave>([this](const LGEventGameSave&) { ++saves; });
    }
    int saves = 0;
    Platform::Subscription mSavesHeard;  // the save notices counted in saves
};

TEST_F(NoAdMgrTest, OffOnFirstStart) {
    EXPECT_FALSE(NoAd()->IsNoAdForever());
    EXPECT_EQ(NoAd()->LeftTimeOfNoAd(), 0);
    EXPECT_FALSE(NoAd()->IsNoAd());
}

// A grant adds to the end time while a period runs, otherwise it counts from now. 60 s plus 60 s
// granted at second 10 end at start + 120, with 110 left. At second 210 that period is over, so
// the next grant ends at start + 270.
TEST_F(NoAdMgrTest, GrantsExtendARunningPeriodAndStartAfreshOnceItEnded) {
    int64_t start = Util::CurrentSeconds();
    NoAd()->IncNoAdForSecs(60);
    WallClock::Advance(10);
    NoAd()->IncNoAdForSecs(60);
    EXPECT_EQ(NoAd()->mNoAdEndTime->Val(), start + 120);
    EXPECT_DOUBLE_EQ(NoAd()->LeftTimeOfNoAd(), 110);
    // One save notice for each of the two grants.
    EXPECT_EQ(saves, 2);

    WallClock::Advance(200);
    EXPECT_FALSE(NoAd()->IsNoAd());
    EXPECT_EQ(NoAd()->LeftTimeOfNoAd(), 0);
    NoAd()->IncNoAdForSecs(60);
    EXPECT_EQ(NoAd()->mNoAdEndTime->Val(), start + 210 + 60);

    // A negative grant is refused with an error, and the end time stays where it was.
    NoAd()->IncNoAdForSecs(-30);
    EXPECT_EQ(NoAd()->mNoAdEndTime->Val(), start + 270);
    EXPECT_EQ(log->Count("NoAdMgr IncNoAdForSecs -30 refused", Platform::LogLevel::Error), 1);
}

// Ad-free time follows the wall clock, so it also runs down between sessions. The permanent form
// has no end: 1e7 seconds, about 115 days, change nothing.
TEST_F(NoAdMgrTest, TimedPeriodRunsOutWhileClosedAndForeverStays) {
    NoAd()->IncNoAdForSecs(60);
    Restart();
    EXPECT_TRUE(NoAd()->IsNoAd());
    WallClock::Advance(61);
    Restart();
    EXPECT_FALSE(NoAd()->IsNoAd());

    NoAd()->NoAd();
    EXPECT_TRUE(Platform::Prefs::GetInt("Global_NoAd") == 1);
    Restart();
    EXPECT_TRUE(NoAd()->IsNoAdForever());
    WallClock::Advance(1e7);
    EXPECT_TRUE(NoAd()->IsNoAd());
}

// Counting needs the ad-free state. Without it 50 increments leave the count at 0, and even a
// maximum of 0 does not limit.
TEST_F(NoAdMgrTest, OutsideAdFreeNothingIsCountedOrLimited) {
    for (int i = 0; i < 50; ++i) NoAd()->IncLimitCount(CommonAdType::CommonAD_Spin, 1);
    EXPECT_EQ(NoAd()->QueryUsedCount(CommonAdType::CommonAD_Spin), 0);
    EXPECT_FALSE(NoAd()->IsLimiteForMax(CommonAdType::CommonAD_Spin, 0));
    EXPECT_FALSE(Platform::Prefs::GetInt("NoAdLimit_CommonAD_Spin_2024_03_09", 0) != 0);
}

TEST_F(NoAdMgrTest, DailyLimitCountsPerPlacementAndRestartsWithTheDate) {
    // Ad-free has to be on first, or the increments below would be ignored.
    NoAd()->NoAd();
    const CommonAdType spin = CommonAdType::CommonAD_Spin, gift = CommonAdType::CommonAD_Gift;
    for (int i = 0; i < 3; ++i) NoAd()->IncLimitCount(spin, 1);
    NoAd()->IncLimitCount(gift, 2);
    // The limit is reached when the count equals the maximum: 3 uses are limited at 3 but not at
    // 4.
    EXPECT_TRUE(NoAd()->IsLimiteForMax(spin, 3));
    EXPECT_FALSE(NoAd()->IsLimiteForMax(spin, 4));
    EXPECT_EQ(NoAd()->QueryUsedCount(gift), 2);
    EXPECT_EQ(Platform::Prefs::GetInt("NoAdLimit_CommonAD_Spin_2024_03_09"), 3);

    Restart();
    EXPECT_TRUE(NoAd()->IsLimiteForMax(spin, 3));  // same day after a restart

    WallClock::Advance(12 * 3600 - 1);  // 23:59:59
    EXPECT_EQ(NoAd()->QueryUsedCount(spin), 3);
    WallClock::Advance(1);  // midnight: a new day's counter
    EXPECT_EQ(NoAdMgr::TodayText(), "2024_03_10");
    EXPECT_EQ(NoAd()->QueryUsedCount(spin), 0);
    EXPECT_FALSE(NoAd()->IsLimiteForMax(spin, 3));
    NoAd()->IncLimitCount(spin, 1);
    EXPECT_EQ(Platform::Prefs::GetInt("NoAdLimit_CommonAD_Spin_2024_03_10"), 1);
    EXPECT_EQ(Platform::Prefs::GetInt("NoAdLimit_CommonAD_Spin_2024_03_09"), 3);  // kept, unread
}

// Gives each placement its own count (1, 2, 3 and so on), so a value lost or read from the wrong
// placement would show.
TEST_F(NoAdMgrTest, EmptyingTheCounterCacheLosesNoCount) {
    NoAd()->NoAd();
    for (int v = kCommonAdTypeFirst; v <= kCommonAdTypeLast; ++v) {
        NoAd()->IncLimitCount(static_cast<CommonAdType>(v), v - kCommonAdTypeFirst + 1);
    }
    for (int v = kCommonAdTypeFirst; v <= kCommonAdTypeLast; ++v) {  // 21 placements: cache emptied
        EXPECT_EQ(NoAd()->QueryUsedCount(static_cast<CommonAdType>(v)), v - kCommonAdTypeFirst + 1)
            << v;
    }
    // Income is the first placement, with count 1. Its counter is held while the loop below
    // queries all the others.
    auto key = NoAd()->QueryLimitCfg(CommonAdType::CommonAD_Income);
    for (int v = kCommonAdTypeFirst + 1; v <= kCommonAdTypeLast; ++v) {
        NoAd()->QueryUsedCount(static_cast<CommonAdType>(v));
    }
    EXPECT_EQ(key->Val(), 1);  // a counter held across the emptying stays valid
}

TEST_F(NoAdMgrTest, CounterKeyNames) {
    EXPECT_EQ(NoAdMgr::LimitKey(CommonAdType::CommonAD_Offline, "2024_01_05"),
              "NoAdLimit_CommonAD_Offline_2024_01_05");
    // A value without a name is written into the key as its number.
    EXPECT_EQ(NoAdMgr::LimitKey(static_cast<CommonAdType>(7), "2024_01_05"),
              "NoAdLimit_7_2024_01_05");
    // A year below 1000 checks that the date text pads the year to four digits, which keeps the
    // key format fixed.
    WallClock::SetFixed(static_cast<double>(WallClock::SecondsOf({987, 1, 2}, 3)));
    EXPECT_EQ(NoAdMgr::TodayText(), "0987_01_02");
}

}  // namespace
