#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/AutoPlayer.h"
#include "battle/GameLaunch.h"
#include "battle/roster/AchievementFeed.h"
#include "economy/CoinMgr.h"
#include "economy/RefUpgrade.h"
#include "economy/UpgradeMgr.h"
#include "meta/achievements/AchievementData.h"
#include "meta/achievements/AchievementMgr.h"
#include "meta/achievements/RefAchievement.h"
#include "meta/shop/RefShop.h"
#include "meta/shop/ShopMgr.h"
#include "support/FightWorld.h"
#include "support/FixedProviders.h"
#include "support/MetaTables.h"
#include "tables/D2TableMgr.h"
#include "ui/achievements/AchievementWindow.h"
#include "ui/base/WindowMgr.h"
#include "ui/upgrade/UpgradeWindow.h"

namespace {

using Tandem::GameSubStatus;

class AutoPlayerTest : public PylonTest::FightWorld {
protected:
    // A fresh world over the same save, autoplayed for `seconds`; the log it wrote.
    std::vector<std::string> Autoplay(float seconds) {
        TearDown();
        SetUp();
        log->Clear();
        Start(1, {{1, 1, 3}, {2, 1, 1}, {3, 2, 7}}, 500);
        Pylon::AutoPlayer::Install();
        Frames(static_cast<int>(seconds / kFrame));
        std::vector<std::string> lines;
        // Haptics start, and analytics warn they are off, once per process: only the first
        // run logs them.
        for (const auto& line : log->Lines()) {
            if (line.text == "Haptics Init" ||
                line.text.rfind("Analytics is not recording", 0) == 0)
                continue;
            lines.push_back(line.text);
        }
        return lines;
    }
};

// The player's road, through the player's inputs: equal heroes are merged by a drag on the
// screen, the fight is started, and at its end the reward is collected and the next floor built.
TEST_F(AutoPlayerTest, MergesByDragFightsAndCollects) {
    Start(1, {{1, 1, 3}, {2, 1, 1}});
    Pylon::AutoPlayer* player = Pylon::AutoPlayer::Install();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(RunUntil([&] { return log->Contains("OnFight"); }, 5.f));
    EXPECT_TRUE(log->Contains("Drag click Slot_0"));
    EXPECT_TRUE(Logged("MergeInBag Success"));
    EXPECT_LT(log->Find("MergeInBag Success"), log->Find("OnFight"));
    ASSERT_EQ(roster->mHeros().size(), 1u);
    EXPECT_EQ(roster->mHeros().front()->mLevel(), 2);

    const double before = Tandem::CoinMgr::Instance()->mCoin();
    ASSERT_TRUE(RunUntil([&] { return player->mFightsDone == 1; }, 40.f));
    const double reward = Pylon::FactoryDataMgr::HP2Reward(roster->mTotalAttack);
    EXPECT_GT(reward, 0.0);
    EXPECT_DOUBLE_EQ(Tandem::CoinMgr::Instance()->mCoin(), before + reward);
    EXPECT_EQ(data->SubStatus(), GameSubStatus::Ready);
    EXPECT_EQ(log->Count("Floor ClearData"), 1);
}

// The same save and the same seed give the same game, line for line.
TEST_F(AutoPlayerTest, RepeatsWithTheSameSeed) {
    const std::vector<std::string> first = Autoplay(20.f);
    const std::vector<std::string> second = Autoplay(20.f);
    EXPECT_GT(std::count(first.begin(), first.end(), "MergeInBag Success"), 0);
    EXPECT_GT(std::count_if(first.begin(), first.end(),
                            [](const std::string& l) { return l.rfind("UpMainLevel", 0) == 0; }),
              0);
    for (size_t i = 0; i < std::min(first.size(), second.size()); ++i) {
        ASSERT_EQ(first[i], second[i]) << "first difference at line " << i;
    }
    EXPECT_EQ(first.size(), second.size());
}

// The same world with the upgrades (the shipped table) and achievements (2 kills, then 6)
// switched on, as the launcher would have them, before the first ready screen.
class AutoPlayerFeaturesTest : public PylonTest::FightWorld {
protected:
    void SetUp() override {
        FightWorld::SetUp();
        launch = Platform::GameObject::Create("Launcher")->AddComponent<Pylon::GameLaunch>();
        launch->SetEnabled(false);  // its own start-up does not run here
        Pylon::GameSetup::OnPreInit(*launch);
        launch->mEnableMission = false;  // no mission manager in this world
        launch->mEnableUpgrade = true;
        launch->mEnableAchievement = true;
        Tandem::D2TableMgr::LoadByTable(
            Tandem::RefUpgrade::cacheMap,
            Tandem::D2TableMgr::LoadTableByText(
                "upgrade", PylonTest::ReadFile(std::string(PYLON_ASSETS) + "/refdata/upgrade.txt"),
                2, 3));
        PylonTest::Meta::LoadAchievements(
            "1\t1\tDefeat {0} enemies\t0\t2\t0.1\t1\n"
            "2\t1\tDefeat {0} enemies\t0\t6\t0.2\t1\n");
        Tandem::FactoryMgr::Instance().RegFactory(&world);
        Tandem::UpgradeMgr::Create();
        Tandem::AchievementMgr::Create();
    }

    static bool FeatureWindowOpen() {
        Tandem::WindowMgr& windows = Tandem::WindowMgr::Instance();
        return windows.IsOpen("UpgradeWindow") || windows.IsOpen("AchievementWindow") ||
               windows.IsOpen("ShopWindow");
    }

    Pylon::GameLaunch* launch = nullptr;
    PylonTest::FixedFactory world;  // factory 1, the roster's one world
};

// The ready screen's dots lead the player into the upgrades, where it buys the cheapest level,
// and into the trophies, where it claims both achievements as the kills reach them; every
// window is closed again and the fights go on.
TEST_F(AutoPlayerFeaturesTest, BuysUpgradesAndClaimsTrophiesThroughTheReadyScreen) {
    Start(1, {{1, 1, 3}, {2, 1, 1}}, 300);
    Pylon::AchievementFeed::Create();
    Pylon::AutoPlayer* player = Pylon::AutoPlayer::Install();
    ASSERT_TRUE(RunUntil([&] { return player->mUpgradesBought >= 1; }, 5.f));
    // The cheapest item of the common tab: Swift Boots, 120 x 1.086 coins.
    Tandem::UpgradeMgr* upgrades = Tandem::UpgradeMgr::Instance();
    EXPECT_EQ(upgrades->GetInfo(1)->mLevel->Val(), 1);
    EXPECT_EQ(Platform::Prefs::GetInt("UpgradeLv_1", -1), 1);
    EXPECT_NEAR(Tandem::CoinMgr::Instance()->mCoin(), 300 - 120 * 1.086, 1e-3);

    ASSERT_TRUE(RunUntil([&] { return player->mAchievementsClaimed >= 2; }, 200.f))
        << "kills counted: " << Pylon::AchievementFeed::Instance()->mKillsCounted;
    Tandem::AchievementMgr* achievements = Tandem::AchievementMgr::Instance();
    for (const Tandem::AchievementData& a : achievements->GetDataList(1)) {
        EXPECT_EQ(a.State(), Tandem::AchievementState::Complete);
    }
    EXPECT_EQ(Platform::Prefs::GetInt("AchievementState_2", -1), 3);
    EXPECT_TRUE(log->Contains("AchievementWindow 2"));  // opened on the trophies' dot

    const int fights = player->mFightsDone;
    ASSERT_TRUE(
        RunUntil([&] { return player->mFightsDone > fights && !FeatureWindowOpen(); }, 60.f));
    EXPECT_GE(player->mUpgradesBought, 1);
}

// Switched off, the features' buttons stay hidden and the player never opens their windows.
TEST_F(AutoPlayerFeaturesTest, LeavesFeaturesThatAreOffAlone) {
    launch->mEnableUpgrade = false;
    launch->mEnableAchievement = false;
    Start(1, {{1, 1, 3}, {2, 1, 1}}, 1e6);
    Pylon::AchievementFeed::Create();
    Pylon::AutoPlayer* player = Pylon::AutoPlayer::Install();
    ASSERT_TRUE(RunUntil([&] { return player->mFightsDone >= 2; }, 80.f));
    EXPECT_EQ(player->mUpgradesBought, 0);
    EXPECT_EQ(player->mAchievementsClaimed, 0);
    EXPECT_FALSE(log->Contains("GetTypeList"));  // the upgrade window never listed its items
    EXPECT_FALSE(log->Contains("AchievementWindow"));
}

// With the shop on and diamonds for one time warp, the player buys it through the SHOP
// button, once: the rest of the diamonds cover nothing.
TEST_F(AutoPlayerFeaturesTest, BuysTheShopItemTheDiamondsCover) {
    launch->mEnableUpgrade = false;
    launch->mEnableAchievement = false;
    launch->mEnableShop = true;
    Tandem::D2TableMgr::LoadByTable(
        Tandem::RefShop::cacheMap,
        Tandem::D2TableMgr::LoadTableByText("shop",
                                            "shop\nItemId\tItemType\tParam\tValue\tDesc\n"
                                            "1\tTimeWarp\t20\t3600\t1 HOUR\n"
                                            "2\tTimeWarp\t500\t7200\t2 HOURS\n",
                                            2, 3));
    Tandem::ShopMgr::Create();
    Platform::Prefs::SetString("Global_Diamond", "25");
    Start(1, {{1, 1, 3}, {2, 1, 1}}, 0);
    Tandem::FactoryMgr::Instance().RegIncome(roster);  // 1.1 coins a second at level 1
    Pylon::AutoPlayer* player = Pylon::AutoPlayer::Install();
    ASSERT_TRUE(RunUntil([&] { return player->mShopBuys == 1; }, 5.f));
    EXPECT_DOUBLE_EQ(data->mDiamond(), 5.0);
    EXPECT_NEAR(Tandem::CoinMgr::Instance()->mCoin(), 1.1 * 3600, 0.01);  // an hour's income

    ASSERT_TRUE(RunUntil([&] { return player->mFightsDone >= 1 && !FeatureWindowOpen(); }, 60.f));
    EXPECT_EQ(player->mShopBuys, 1);
    EXPECT_DOUBLE_EQ(data->mDiamond(), 5.0);
}

}  // namespace
