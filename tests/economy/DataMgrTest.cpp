/*
 * Drives the economy's data manager inside a simulated game world and checks what it keeps, saves
 * and announces. Tests act through direct calls, broadcast events and ticks, then read back public
 * fields, stored prefs, captured log lines and recorded messages. Two clocks run apart here: Tick
 * and TickFor pass frame time, which the boost and the save timer count, while WallClock::Advance
 * moves the time that the profit buff is measured against. Restart starts the game again over the
 * same store, so tests call Data() anew after it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/BroadcastCallBack.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "core/Observer.h"
#include "core/Send.h"
#include "economy/GameSubStatus.h"
#include "economy/Util.h"
#include "persistence/LocalSave.h"
#include "platform/services/Haptics.h"
#include "support/EconomyWorld.h"

using namespace Tandem;
using Platform::WallClock;

namespace {

// The bool arguments a message type carried, in order.
struct MessageLog {
    explicit MessageLog(SendType type)
        : mHeard(Send::Subscribe(type, [this](MsgArgs args) {
              // A message without a bool gives a null pointer and is recorded as false, so the
              // length of values still equals the number of messages heard.
              const bool* v = BroadcastCallBack::Arg<bool>(args, 0);
              values.push_back(v && *v);
          })) {}
    // The handler captured this object's address, so a copy would hear nothing itself and its
    // source would go on being written to.
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;
    std::vector<bool> values;

private:
    // Declared after values, so it is built last and destroyed first: the handler has a live
    // vector for as long as it is subscribed.
    Subscription mHeard;  // the type's messages, while the log lives
};

// Counts the recompute calls of a subject. The test unregisters it before it goes out of scope,
// because it lives on the stack.
struct CountingObserver : Observer {
    int count = 0;
    void ReCompute() override { ++count; }
};

class DataMgrTest : public PylonTest::EconomyWorld {};

TEST_F(DataMgrTest, ItemIdsStartAtOneAndContinueAfterARestart) {
    EXPECT_EQ(Data()->NewItemID(), 1);
    EXPECT_EQ(Data()->NewItemID(), 2);
    Restart();
    EXPECT_EQ(Data()->NewItemID(), 3);
    // The key holds the last id handed out, not the next one, which is why the id after a restart
    // is 3 and not 2 again.
    EXPECT_EQ(Platform::Prefs::GetInt("Global_MaxItemID"), 3);
}

TEST_F(DataMgrTest, SaveEventsAndTheMinuteTimerFlushTheStore) {
    log->Clear();
    Data()->NewItemID();
    // Without a pending write the check after the broadcast would pass even if nothing had been
    // flushed.
    ASSERT_TRUE(Store().HasPendingWrites());
    EventManager::Broadcast(LGEventGameSave());
    EXPECT_FALSE(Store().HasPendingWrites());
    EventManager::Broadcast(LGEventFactoryUnlock(1));
    EventManager::Broadcast(LGEventFactoryUpLevel(1));
    EventManager::Broadcast(LGEventFloorUnlock(1, 2));
    // One save for the game-save event and one for each of the three progress events.
    EXPECT_EQ(log->Count("DataMgr SaveData"), 4);

    log->Clear();
    // 239 frames of 0.25 s make 59.75 s, one frame short of the minute. A quarter is exact in
    // binary, so the sum does not drift and the next frame lands on 60.
    for (int i = 0; i < 239; ++i) Tick(0.25f);
    EXPECT_EQ(log->Count("DataMgr SaveData"), 0);
    Tick(0.25f);
    EXPECT_EQ(log->Count("DataMgr SaveData"), 1);
    TickFor(60.f);
    EXPECT_EQ(log->Count("DataMgr SaveData"), 2);
}

TEST_F(DataMgrTest, AGoneDataManagerHearsNoMoreSaveEvents) {
    // Clearing the scene removes the manager, and its event subscriptions have to go with it, or
    // the broadcast would call into a destroyed object.
    Platform::Scene::Active().Clear();
    log->Clear();
    EventManager::Broadcast(LGEventGameSave());
    EXPECT_EQ(log->Count("DataMgr SaveData"), 0);
}

// The boost's seconds are fight seconds: it speeds up fights, and a boost bought on the ready
// screen used to run out there with nothing sped up.
TEST_F(DataMgrTest, BoostRunsItsDurationAndReopeningRestartsIt) {
    MessageLog boost(SendType::SpeedBoostOpen);
    DataMgr* data = Data();
    EXPECT_EQ(data->GetBoostSpeedMul(), 1);
    data->OpenBoost();
    EXPECT_EQ(data->GetBoostSpeedMul(), 2);
    TickFor(120.f);  // on the ready screen: nothing spent
    EXPECT_TRUE(data->BoostOpen);
    EXPECT_FLOAT_EQ(data->GetBoostTime(), 60);
    data->ChangeStatus(GameSubStatus::Running);
    TickFor(30.f);
    EXPECT_FLOAT_EQ(data->GetBoostTime(), 30);
    data->OpenBoost();
    // boostTime counts the seconds spent and GetBoostTime gives those left. Reopening zeroes the
    // spent ones, so a full 60 s follow instead of 30 + 60.
    EXPECT_EQ(data->boostTime, 0);
    TickFor(59.75f);
    EXPECT_TRUE(data->BoostOpen);
    Tick(0.25f);
    EXPECT_FALSE(data->BoostOpen);
    EXPECT_EQ(data->GetBoostSpeedMul(), 1);
    // Reopening a running boost announces true a second time; the single false comes from running
    // out.
    EXPECT_EQ(boost.values, (std::vector<bool>{true, true, false}));

    // The extra 30 s make the duration 60 + 30 = 90 s. The status is still Running from above, so
    // ticks spend it: open at 89.75 s, closed at 90 s.
    data->ResetMaxBoostTimeByAdd(30);
    data->OpenBoost();
    TickFor(89.75f);
    EXPECT_TRUE(data->BoostOpen);
    Tick(0.25f);
    EXPECT_FALSE(data->BoostOpen);
}

TEST_F(DataMgrTest, BoostEndsWithARestart) {
    Data()->OpenBoost();
    Restart();
    EXPECT_FALSE(Data()->BoostOpen);
}

TEST_F(DataMgrTest, TapPushesTheSpeedUpForAThirdOfASecond) {
    Platform::Subscriptions subs;  // the listeners below, for the test
    DataMgr* data = Data();
    std::vector<float> scales;
    subs += data->OnScaleScene.Add([&](float s) { scales.push_back(s); });
    data->AddTouchAcc();
    // Expected values after each 0.1 s update. The acceleration drops by 1.5 a step and then
    // stands at -5, and the speed gains acceleration x 0.1: 1 + 0.35 = 1.35, + 0.2 = 1.55, + 0.05
    // = 1.6, - 0.5 = 1.1. The last step would give 0.6 and is held at 1.
    struct Step {
        float acc, speed;
    } steps[] = {{3.5f, 1.35f}, {2.0f, 1.55f}, {0.5f, 1.6f}, {-5.f, 1.1f}, {-5.f, 1.f}};
    for (const Step& s : steps) {
        data->UpdateTouchSpeed(0.1f);
        EXPECT_NEAR(data->mTouchAcc, s.acc, 1e-4);
        EXPECT_NEAR(data->mTouchSpeed, s.speed, 1e-4);
    }
    ASSERT_EQ(scales.size(), 5u);
    // The scene scale moves by a twentieth of the speed above 1: speed 1.6 gives 1.03, and speed 1
    // brings the scale back to 1.
    EXPECT_NEAR(scales[2], 1 + 0.6f * 0.1f / 2, 1e-5);
    EXPECT_NEAR(scales[4], 1, 1e-6);

    for (int i = 0; i < 40; ++i) {  // steady tapping holds it at the top
        data->AddTouchAcc();
        data->UpdateTouchSpeed(0.05f);
    }
    EXPECT_FLOAT_EQ(data->mTouchSpeed, data->Touch_MaxSpeed);

    // Switching the scaling off silences the scale event only; the tap still drives the speed,
    // which stays at its top of 2.
    data->mEnableScaleScene = false;
    scales.clear();
    data->AddTouchAcc();
    data->UpdateTouchSpeed(0.1f);
    EXPECT_TRUE(scales.empty());
    EXPECT_FLOAT_EQ(data->mTouchSpeed, 2);
}

TEST_F(DataMgrTest, ProfitBuffAddsUpAndExpiresOnTheWallClock) {
    MessageLog buff(SendType::BuffChange);
    CountingObserver observer;
    DataMgr* data = Data();
    data->mProfitSubject.Register(observer);
    int64_t start = Util::CurrentSeconds();
    EXPECT_FALSE(data->ProfitOpen());
    EXPECT_EQ(data->QueryProfitMulti(), 1);
    EXPECT_EQ(data->QueryProfitMultiTime(), 0);

    // -1 asks for the default 60 s. The second call extends the running end time, start + 60 + 60,
    // instead of starting over.
    data->OpenProfitBuff(-1);
    data->OpenProfitBuff(-1);
    EXPECT_EQ(data->mProfitBuff->mEndTime->Val(), start + 120);
    EXPECT_EQ(Platform::Prefs::GetString("Buff_Profit_2_EndTime"), std::to_string(start + 120));
    EXPECT_TRUE(data->ProfitOpen());
    EXPECT_EQ(data->QueryProfitMulti(), 2);
    EXPECT_FLOAT_EQ(data->QueryProfitMultiTime(), 120);

    // Ticks do not move the wall clock, so after two seconds of frames 0.5 s are still left.
    WallClock::Advance(119.5);
    TickFor(2.f);
    EXPECT_TRUE(data->ProfitOpen());
    EXPECT_FLOAT_EQ(data->QueryProfitMultiTime(), 0.5f);
    WallClock::Advance(0.5);
    // The query compares with the clock and turns false at once. The end time is cleared, logged
    // and announced only by the next check in a tick.
    EXPECT_FALSE(data->ProfitOpen());
    EXPECT_EQ(data->QueryProfitMultiTime(), 0);
    log->Clear();
    TickFor(1.f);
    EXPECT_EQ(log->Count("OnProcessBuff mBuffType Profit_2 EndTime" + std::to_string(start + 120) +
                         " Timeout"),
              1);
    EXPECT_EQ(data->mProfitBuff->mEndTime->Val(), 0);
    EXPECT_EQ(buff.values, (std::vector<bool>{true, true, false}));
    // Two openings and one expiry, the same three changes that were sent as messages.
    EXPECT_EQ(observer.count, 3);

    WallClock::Advance(1000);
    data->OpenProfitBuff(30);  // after the end: counted from now
    EXPECT_EQ(data->mProfitBuff->mEndTime->Val(), Util::CurrentSeconds() + 30);
    data->mProfitSubject.UnRegister(observer);
}

TEST_F(DataMgrTest, ProfitBuffRunsOnWhileTheGameIsClosed) {
    Data()->OpenProfitBuff(60);
    Restart();
    EXPECT_TRUE(Data()->ProfitOpen());
    EXPECT_FLOAT_EQ(Data()->QueryProfitMultiTime(), 60);

    WallClock::Advance(30);
    Restart();
    EXPECT_FLOAT_EQ(Data()->QueryProfitMultiTime(), 30);

    WallClock::Advance(100);  // ran out while closed
    Restart();
    MessageLog buff(SendType::BuffChange);
    EXPECT_FALSE(Data()->ProfitOpen());
    // The stale end time survives the restart until the first check clears it, although the buff
    // already counts as closed.
    EXPECT_NE(Data()->mProfitBuff->mEndTime->Val(), 0);
    TickFor(1.f);
    EXPECT_EQ(Data()->mProfitBuff->mEndTime->Val(), 0);
    EXPECT_EQ(buff.values, std::vector<bool>{false});
    TickFor(5.f);
    EXPECT_EQ(buff.values.size(), 1u);  // no end time: no more checks
}

TEST_F(DataMgrTest, NegativeProfitSecondsOtherThanMinusOneAreRefused) {
    // Only -1 has a meaning among negative numbers; -7 logs an error and leaves the end time at 0.
    Data()->OpenProfitBuff(-7);
    EXPECT_FALSE(Data()->ProfitOpen());
    EXPECT_EQ(Data()->mProfitBuff->mEndTime->Val(), 0);
    EXPECT_EQ(log->Count("DataMgr OpenProfitBuff -7 refused", Platform::LogLevel::Error), 1);
}

TEST_F(DataMgrTest, LimitTableFallsBackToTheDefault) {
    DataMgr* data = Data();
    EXPECT_EQ(data->CommonAD2LimitCount(CommonAdType::CommonAD_Spin), 10);
    // An ad type with its own entry uses that (3). Gift has none and reads the default at the time
    // of the call, so the new 7 shows at once.
    data->mCommonAd2CountDict[CommonAdType::CommonAD_Spin] = 3;
    data->mDefaultAdLimitCount = 7;
    EXPECT_EQ(data->CommonAD2LimitCount(CommonAdType::CommonAD_Spin), 3);
    EXPECT_EQ(data->CommonAD2LimitCount(CommonAdType::CommonAD_Gift), 7);
}

TEST_F(DataMgrTest, HapticsFollowTheVibrationSetting) {
    DataMgr* data = Data();
    EXPECT_TRUE(Platform::Haptics::IsInitialised());
    // The played count is shared by the process, so the test compares with the count before its
    // own calls.
    int before = Platform::Haptics::PlayedCount();
    data->LightImpact();
    data->MediumImpact();
    data->HeavyImpact();
    EXPECT_EQ(Platform::Haptics::PlayedCount(), before + 3);
    EXPECT_NE(log->Find("Haptics MediumImpact"), -1);

    data->mKeyVibration->Val(false);
    data->LightImpact();
    // PlayVibrate checks the setting too, not just the three shorthands.
    data->PlayVibrate(Platform::HapticImpact::Heavy);
    EXPECT_EQ(Platform::Haptics::PlayedCount(), before + 3);
}

TEST_F(DataMgrTest, CharacterWidthsForNumberTexts) {
    DataMgr* data = Data();
    struct Case {
        char c;
        float width;
    } cases[] = {{'.', 1}, {'i', 1}, {'1', 2.75f}, {'m', 3}, {'7', 3}, {'K', 3}};
    for (const Case& c : cases) EXPECT_EQ(data->GetSpace(c.c), c.width) << c.c;
}

TEST_F(DataMgrTest, ClearDataDeletesEverySavedValue) {
    Data()->NewItemID();
    Coins()->AddCoin(5);
    Data()->ClearData();
    // The keys go from the store, but live objects keep their values until a restart reads the
    // empty store; only then do ids begin at 1 again.
    EXPECT_FALSE(Platform::Prefs::HasKey("Global_MaxItemID"));
    EXPECT_FALSE(Platform::Prefs::HasKey("Global_Coin"));
    EXPECT_EQ(Coins()->mCoin(), 5);  // memory keeps its values
    Restart();
    EXPECT_EQ(Data()->NewItemID(), 1);
}

}  // namespace

// The wall clock set back a day behind the last saved time: no daily reset and no boost
// stretched; the game's clock carries on from the saved time.
TEST_F(DataMgrTest, AClockSetBackCarriesOnFromTheSavedTime) {
    DataMgr* data = Data();
    data->OpenProfitBuff(-1);  // 60 s
    const int64_t saved = Util::CurrentSeconds();
    const std::string day = NoAdMgr::TodayText();
    // Written by hand so that the next start finds a last time later than the wall clock, which is
    // moved back by 86400 + 3600 = 90000 s.
    Tandem::LocalSave::SetLong("Global_LastTime", saved);
    WallClock::Advance(-86400.0 - 3600.0);
    log->Clear();
    Restart();
    EXPECT_EQ(
        log->Count("The clock is 90000 s behind the last saved time", Platform::LogLevel::Warning),
        1);
    EXPECT_EQ(Util::CurrentSeconds(), saved);
    EXPECT_EQ(NoAdMgr::TodayText(), day);
    EXPECT_FLOAT_EQ(Data()->QueryProfitMultiTime(), 60);
    Tick(0.5f);
    // After the start the game's clock moves on with the wall clock, so 30 s of wall time take
    // exactly 30 s off the buff.
    WallClock::Advance(30);
    EXPECT_FLOAT_EQ(Data()->QueryProfitMultiTime(), 30);
}
