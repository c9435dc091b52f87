#include "battle/AutoPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/FightWorld.h"
#include "economy/CoinMgr.h"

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
            if (line.text == "Haptics Init" || line.text.rfind("Analytics is not recording", 0) == 0)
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

}  // namespace
