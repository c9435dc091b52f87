/*
 * Checks the game status, the settings and the counters that the data manager keeps. A sub status
 * is the value that callers set; the main status is derived from it by shared bits, and each
 * change is logged and raised to listeners. The later tests cover first-start defaults, guide
 * steps, the diamond balance and the played seconds, including what a restart brings back. Most of
 * them call the manager directly, and two pass time through the world's ticks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/GameMainStatus.h"
#include "economy/GameStatusData.h"
#include "economy/GameSubStatus.h"
#include "support/EconomyWorld.h"

using namespace Tandem;

namespace {

// Main statuses are tried in the order Idle, Ready, Running, Pause, End, and the first with a
// common bit wins. So 6 (2 + 4) is Ready, 96 (32 + 64) is Pause and -1, with all bits set, is
// Idle. Values that share no bit, such as 0, 8 and 256, fall back to Idle.
TEST(GameStatusMapping, EachSubStatusMapsToTheFirstMainStatusSharingABit) {
    struct Case {
        int sub;
        GameMainStatus main;
    } cases[] = {
        {1, GameMainStatus::Idle},     {2, GameMainStatus::Ready},  {4, GameMainStatus::Running},
        {16, GameMainStatus::Running}, {32, GameMainStatus::Pause}, {64, GameMainStatus::End},
        {128, GameMainStatus::End},    {0, GameMainStatus::Idle},   {8, GameMainStatus::Idle},
        {256, GameMainStatus::Idle},   {3, GameMainStatus::Idle},   {6, GameMainStatus::Ready},
        {-1, GameMainStatus::Idle},    {96, GameMainStatus::Pause},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToGameStatus(static_cast<GameSubStatus>(c.sub)), c.main) << c.sub;
    }
}

TEST(GameStatusMapping, NamesAndNumbersOfUndefinedValues) {
    EXPECT_EQ(ToString(GameSubStatus::EndSuccess), "EndSuccess");
    EXPECT_EQ(ToString(GameSubStatus::Continue), "Continue");
    EXPECT_EQ(ToString(GameMainStatus::End), "End");
    EXPECT_EQ(ToString(GameMainStatus::Running), "Running");
    // Only defined values have names. Others print as their number, so an odd status can still be
    // read in the log.
    EXPECT_EQ(ToString(static_cast<GameSubStatus>(0)), "0");
    EXPECT_EQ(ToString(static_cast<GameMainStatus>(3)), "3");
}

class GameStatusTest : public PylonTest::EconomyWorld {};

TEST_F(GameStatusTest, ReadyRunningEndRaiseThreeNotificationsAndLogLines) {
    Platform::Subscriptions subs;  // the listeners below, for the test
    // Boot() already set Ready: start over on a fresh data manager to see the first change.
    Platform::Scene::Active().Clear();
    DataMgr* data = Data();
    data->Init();
    EXPECT_EQ(data->Status(), GameMainStatus::Idle);
    EXPECT_EQ(data->SubStatus(), GameSubStatus::Idle);

    std::vector<GameStatusData> seen;
    subs += data->ActGameStatusChange.Add([&](const GameStatusData& d) { seen.push_back(d); });
    log->Clear();
    data->Ready();
    data->ChangeStatus(GameSubStatus::Running);
    data->ChangeStatus(GameSubStatus::EndSuccess);
    // Each record holds the old main status, the new main status and the new sub status.
    std::vector<GameStatusData> expected{
        {GameMainStatus::Idle, GameMainStatus::Ready, GameSubStatus::Ready},
        {GameMainStatus::Ready, GameMainStatus::Running, GameSubStatus::Running},
        {GameMainStatus::Running, GameMainStatus::End, GameSubStatus::EndSuccess},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(log->Count("DataMgr ChangeStatus Idle=>Ready Idle=>Ready"), 1);
    EXPECT_EQ(log->Count("DataMgr ChangeStatus Ready=>Running Ready=>Running"), 1);
    EXPECT_EQ(log->Count("DataMgr ChangeStatus Running=>End Running=>EndSuccess"), 1);
    EXPECT_EQ(data->Status(), GameMainStatus::End);
    EXPECT_EQ(data->SubStatus(), GameSubStatus::EndSuccess);
}

TEST_F(GameStatusTest, AnyChangeIsAllowedAndRepeatsAreAnnouncedAgain) {
    Platform::Subscriptions subs;  // the listeners below, for the test
    DataMgr* data = Data();
    int raised = 0;
    subs += data->ActGameStatusChange.Add([&](const GameStatusData&) { ++raised; });
    data->ChangeStatus(GameSubStatus::Continue);
    EXPECT_EQ(data->Status(), GameMainStatus::Running);
    data->ChangeStatus(GameSubStatus::EndFail);
    EXPECT_EQ(data->Status(), GameMainStatus::End);
    data->ChangeStatus(GameSubStatus::EndFail);
    data->ChangeStatus(static_cast<GameSubStatus>(0));
    EXPECT_EQ(data->Status(), GameMainStatus::Idle);
    EXPECT_EQ(ToString(data->SubStatus()), "0");
    // Four calls, four notifications: the repeated EndFail and the undefined 0 are raised like the
    // others, so a listener has to cope with a change to the same status.
    EXPECT_EQ(raised, 4);
    // A hundred changes push the history past its limit. The size must stay within kStatusHistory
    // while the newest entry, Running from the odd i = 99, is still the current one.
    for (int i = 0; i < 100; ++i)
        data->ChangeStatus(i % 2 ? GameSubStatus::Running : GameSubStatus::Ready);
    EXPECT_EQ(data->SubStatus(), GameSubStatus::Running);
    EXPECT_LE(data->subGameStatuses.size(), DataMgr::kStatusHistory);
}

TEST_F(GameStatusTest, FirstStartDefaultsAndSettingsSurviveARestart) {
    DataMgr* data = Data();
    EXPECT_TRUE(data->mKeySound->Val());
    EXPECT_TRUE(data->mKeyVibration->Val());
    EXPECT_EQ(data->mKeyPlaySeconds->Val(), 0);
    EXPECT_EQ(data->mDiamond(), 0);
    EXPECT_EQ(data->mGuideLevel(), 1);
    EXPECT_TRUE(data->inited);

    // Both settings are on by default, so only a stored false can prove that the restart read them
    // back.
    data->mKeySound->Val(false);
    data->mKeyVibration->Val(false);
    data->AddDiamond(12.5);
    data->TriggerGuide(1);
    TickFor(3.5f);
    Restart();
    data = Data();
    EXPECT_FALSE(data->mKeySound->Val());
    EXPECT_FALSE(data->mKeyVibration->Val());
    EXPECT_EQ(data->mDiamond(), 12.5);
    EXPECT_EQ(data->mGuideLevel(), 2);
    // 3.5 s were played, but only whole seconds are counted and stored; the half second is lost
    // with the restart.
    EXPECT_EQ(data->mKeyPlaySeconds->Val(), 3);
}

TEST_F(GameStatusTest, GuideMovesOnlyFromTheCurrentStep) {
    DataMgr* data = Data();
    // A trigger counts only when it names the current step, and then moves the guide on by one. At
    // step 1 a trigger for 2 is ignored; 1 and 2 in turn lead to 3. Later the second 3 and the 5
    // do nothing, so the guide stops at 4.
    data->TriggerGuide(2);
    EXPECT_EQ(data->mGuideLevel(), 1);
    data->TriggerGuide(1);
    data->TriggerGuide(2);
    EXPECT_EQ(data->mGuideLevel(), 3);
    data->TriggerGuide(3);
    data->TriggerGuide(3);
    data->TriggerGuide(5);
    EXPECT_EQ(data->mGuideLevel(), 4);
}

TEST_F(GameStatusTest, DiamondsGoBelowZeroAndAnnounceEveryChange) {
    Platform::Subscriptions subs;  // the listeners below, for the test
    DataMgr* data = Data();
    int broadcasts = 0, raised = 0;
    subs += EventManager::Subscribe<LGDiamondChange>([&](const LGDiamondChange&) { ++broadcasts; });
    subs += data->OnDiamondChange0.Add([&] { ++raised; });
    data->AddDiamond(3);
    data->AddDiamond(-5);
    EXPECT_EQ(data->mDiamond(), -2);
    EXPECT_EQ(broadcasts, 2);
    EXPECT_EQ(raised, 2);

    // Refused before anything changes or is announced. A single NaN added to the balance would
    // make it NaN for good.
    data->AddDiamond(std::nan(""));
    data->AddDiamond(INFINITY);
    EXPECT_EQ(data->mDiamond(), -2);
    EXPECT_EQ(broadcasts, 2);
    EXPECT_EQ(log->Count("DataMgr AddDiamond", Platform::LogLevel::Error), 2);
}

TEST_F(GameStatusTest, LongFrameAddsOneSecondAndLeavesTheSurplus) {
    Platform::Subscriptions subs;  // the listeners below, for the test
    DataMgr* data = Data();
    int changes = 0;
    subs += data->mKeyPlaySeconds->OnChange0.Add([&] { ++changes; });
    struct Step {
        float dt;
        // At most one second is counted a frame and the rest waits in _intervalTime. 2.5 counts 1
        // and leaves 1.5; with 0.1 that is 1.6, counts 1 and leaves 0.6; then 0.7 and 0.95 count
        // nothing, 1.2 counts 1 and leaves 0.2, and 0.5 more ends at 0.7.
        double total;  // play seconds after the frame
    } steps[] = {{2.5f, 1}, {0.1f, 2}, {0.1f, 2}, {0.25f, 2}, {0.25f, 3}, {0.5f, 3}};
    for (const Step& s : steps) {
        data->UpdatePlayTime(s.dt);
        EXPECT_EQ(data->mKeyPlaySeconds->Val(), s.total) << s.dt;
    }
    EXPECT_EQ(changes, 3);
    EXPECT_NEAR(data->_intervalTime, 0.7f, 1e-5);
}

TEST_F(GameStatusTest, FramesAreCountedAsTheClockCapsThem) {
    DataMgr* data = Data();
    // Seven capped frames make about 2.33 s, so two seconds count. Uncapped, each frame would
    // count one and the total would be 7.
    for (int i = 0; i < 7; ++i) Tick(2.5f);  // each frame counts a third of a second at most
    EXPECT_EQ(data->mKeyPlaySeconds->Val(), 2);
    EXPECT_EQ(Platform::Prefs::GetString("Global_PlaySeconds"), "2");
}

}  // namespace
