/*
 * Tests the timers of the fly manager: the periodic flying object, the auto-collect run and the
 * reward offers that expire. The fixture records the messages the manager sends, while Run
 * advances frames and calls the manager's update after each one. Tests stop one frame before an
 * edge and then step onto it, so they pin the exact frame of a change. The later tests cover which
 * reward kinds may be drawn, how evenly they are drawn, and that a newly created manager starts
 * with nothing running.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/BroadcastCallBack.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "core/Send.h"
#include "economy/DataMgr.h"
#include "meta/fly/FlyMgr.h"
#include "platform/Application.h"
#include "platform/Random.h"
#include "support/HeadlessFixture.h"

namespace PylonTest {
namespace {

using Tandem::DataMgr;
using Tandem::FlyMgr;
using Tandem::FlyRewardType;
using Tandem::SendType;

// The fly manager over a fresh data manager, ticked once per frame as the launcher does. The
// frame time is 1/64 s, which float sums exactly, so the timers' edges are exact frames.
class FlyMgrTest : public HeadlessFixture {
protected:
    static constexpr float kDt = 1.f / 64.f;

    // The data manager is initialised before the fly manager is created on top of it. The
    // listeners come last, so the records start with what the test itself causes.
    void SetUp() override {
        HeadlessFixture::SetUp();
        Platform::Application::Get().SetFrameTime(kDt);
        DataMgr::Instance()->Init();
        fly = &FlyMgr::Create();
        mListening += Tandem::Send::Subscribe(SendType::ShowFlyReward,
                                              [this](Tandem::MsgArgs) { ++flyShown; });
        mListening += Tandem::Send::Subscribe(SendType::ShowFlyBtn, [this](Tandem::MsgArgs a) {
            const auto* type = Tandem::BroadcastCallBack::Arg<FlyRewardType>(a, 0);
            const auto* open = Tandem::BroadcastCallBack::Arg<bool>(a, 1);
            // Arg gives a pointer, so both are checked before they are read. A failed ASSERT
            // leaves just this handler, not the test that sent the message.
            ASSERT_TRUE(type && open);
            flyBtnMsgs.emplace_back(*type, *open);
        });
        mListening += Tandem::Send::Subscribe(SendType::AutoCollectOpen, [this](Tandem::MsgArgs a) {
            const bool* open = Tandem::BroadcastCallBack::Arg<bool>(a, 0);
            ASSERT_NE(open, nullptr);
            autoMsgs.push_back(*open);
        });
        mListening += Tandem::EventManager::Subscribe<Tandem::LGEventAutoCollectTrigger>(
            [this](const Tandem::LGEventAutoCollectTrigger&) { ++autoTriggers; });
    }

    void TearDown() override {
        // The handlers write into this fixture, so they are removed before the base class takes
        // the world down.
        mListening.Clear();
        HeadlessFixture::TearDown();
    }

    // Frames of the given length in seconds, each followed by the manager's update.
    void Run(float seconds) {
        // Adding a half rounds to the nearest frame instead of cutting off. 60 s gives 3840 frames
        // and 60 s less one frame gives 3839.
        const int frames = static_cast<int>(seconds / kDt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            fly->LogicUpdate();
        }
    }

    // Set again by every SetUp from the manager created there.
    FlyMgr* fly = nullptr;
    int flyShown = 0;
    int autoTriggers = 0;
    std::vector<std::pair<FlyRewardType, bool>> flyBtnMsgs;
    std::vector<bool> autoMsgs;
    Platform::Subscriptions mListening;  // the messages and triggers recorded above
};

// Frame 3840 brings the object, not frame 3839, and the timer returns to zero with it. The manager
// raises IsShowFly but does not lower it in these runs, so the test plays the view's part.
TEST_F(FlyMgrTest, AFlyingObjectComesAfterEveryMinuteWithoutOne) {
    Run(60.f - kDt);
    EXPECT_EQ(flyShown, 0);
    EXPECT_FALSE(fly->IsShowFly);
    Run(kDt);
    EXPECT_EQ(flyShown, 1);
    EXPECT_TRUE(fly->IsShowFly);
    EXPECT_EQ(fly->curShowFlyTime, 0.f);

    // While one is on screen the timer stands still, however long.
    Run(150.f);
    EXPECT_EQ(flyShown, 1);
    EXPECT_EQ(fly->curShowFlyTime, 0.f);

    // Gone (the view clears the flag): the next one a full minute later.
    fly->IsShowFly = false;
    Run(60.f - kDt);
    EXPECT_EQ(flyShown, 1);
    Run(kDt);
    EXPECT_EQ(flyShown, 2);
}

// OpenFly shows an object at once and drops the 8 s already counted. If they were kept, the next
// object would come 2 s after this one had gone instead of the full 10.
TEST_F(FlyMgrTest, OpenFlyRestartsTheTimerAndTheTuningSetsThePeriod) {
    DataMgr::Instance()->MaxShowFlyTime = 10;
    Run(8.f);
    fly->OpenFly();
    EXPECT_EQ(flyShown, 1);
    EXPECT_EQ(fly->curShowFlyTime, 0.f);
    fly->IsShowFly = false;
    Run(10.f - kDt);
    EXPECT_EQ(flyShown, 1);
    Run(kDt);
    EXPECT_EQ(flyShown, 2);
}

// 60 s with a trigger each half second makes 120 triggers. The first falls on frame 32, and after
// 20 s there have been 40 with 40 s left.
TEST_F(FlyMgrTest, AutoCollectRunsAMinuteAndTriggersEveryHalfSecond) {
    fly->OpenAutoCollect();
    EXPECT_TRUE(fly->AutoCollectOpen);
    EXPECT_EQ(autoMsgs, std::vector<bool>{true});
    EXPECT_EQ(fly->GetAutoCollectTime(), 60.f);

    Run(0.5f - kDt);
    EXPECT_EQ(autoTriggers, 0);
    Run(kDt);
    EXPECT_EQ(autoTriggers, 1);
    Run(19.5f);
    EXPECT_EQ(autoTriggers, 40);
    EXPECT_EQ(fly->GetAutoCollectTime(), 40.f);

    // The last frame of the run still triggers: 120 in all, then nothing more.
    Run(40.f);
    EXPECT_FALSE(fly->AutoCollectOpen);
    EXPECT_EQ(fly->mAutoCollectTime, 0.f);
    EXPECT_EQ(autoTriggers, 120);
    // One message for the start and one for the end; the triggers in between travel as a separate
    // event.
    EXPECT_EQ(autoMsgs, (std::vector<bool>{true, false}));
    Run(5.f);
    EXPECT_EQ(autoTriggers, 120);
}

// At 30.25 s there have been 60 triggers and a quarter second has gone towards the next. Reopening
// must drop that quarter.
TEST_F(FlyMgrTest, ReopenedAutoCollectStartsOver) {
    fly->OpenAutoCollect();
    Run(30.25f);
    EXPECT_EQ(autoTriggers, 60);
    fly->OpenAutoCollect();
    EXPECT_EQ(fly->GetAutoCollectTime(), 60.f);
    // With the old quarter kept, this would reach a half second and fire trigger 61.
    Run(0.25f);
    EXPECT_EQ(autoTriggers, 60) << "a new run counts its half seconds from its start";
    // Runs a quarter second past the end of the new minute, so its full 120 triggers are added to
    // the first 60.
    Run(60.f);
    EXPECT_EQ(autoTriggers, 180);
    EXPECT_FALSE(fly->AutoCollectOpen);
}

// The offer is opened with 15 s, and opening it again with 10 s left neither restarts it nor sends
// a message. That is why the record holds just one open and one close.
TEST_F(FlyMgrTest, AnOfferStaysFifteenSecondsAndAnnouncesItsChanges) {
    fly->OpenFlyBtn(FlyRewardType::Boost);
    const Tandem::FlyBtnLogic& boost = fly->GetFlyBtnLogic(FlyRewardType::Boost);
    EXPECT_TRUE(boost.IsShowFlyBtn);
    EXPECT_EQ(boost.mFlyBtnLeftTime(), 15.f);
    Run(5.f);
    EXPECT_EQ(boost.mFlyBtnLeftTime(), 10.f);

    // Opening an open offer changes nothing, not even its time.
    fly->OpenFlyBtn(FlyRewardType::Boost);
    EXPECT_EQ(boost.mFlyBtnLeftTime(), 10.f);
    Run(10.f - kDt);
    EXPECT_TRUE(boost.IsShowFlyBtn);
    Run(kDt);
    EXPECT_FALSE(boost.IsShowFlyBtn);
    // Once closed, the time left reads 0 although the time passed is also back at 0, so it cannot
    // be taken as 15 less the time passed for a closed offer.
    EXPECT_EQ(boost.mFlyBtnLeftTime(), 0.f);
    EXPECT_EQ(boost.mFlyBtnPassTime, 0.f);
    const std::vector<std::pair<FlyRewardType, bool>> expected{{FlyRewardType::Boost, true},
                                                               {FlyRewardType::Boost, false}};
    EXPECT_EQ(flyBtnMsgs, expected);
    // The other kinds were never touched.
    for (FlyRewardType type : FlyMgr::kAllTypes) {
        EXPECT_FALSE(fly->GetFlyBtnLogic(type).IsShowFlyBtn) << FlyMgr::TypeName(type);
    }
}

// Closing sends its message without looking at the state, so a listener can receive a close for a
// kind that was never opened, as Profit shows here.
TEST_F(FlyMgrTest, ClosingAnOfferIsAnnouncedEvenWhenItWasClosed) {
    fly->OpenFlyBtn(FlyRewardType::Coin);
    Run(3.f);
    fly->CloseFlyBtn(FlyRewardType::Coin);
    fly->CloseFlyBtn(FlyRewardType::Profit);
    const std::vector<std::pair<FlyRewardType, bool>> expected{
        {FlyRewardType::Coin, true}, {FlyRewardType::Coin, false}, {FlyRewardType::Profit, false}};
    EXPECT_EQ(flyBtnMsgs, expected);
    EXPECT_EQ(fly->GetFlyBtnLogic(FlyRewardType::Coin).mFlyBtnPassTime, 0.f);
}

// The check is asked when an offer is opened and again on the updates while it is open. A refusal
// at opening is logged but sends no button message, whereas losing the condition later closes the
// offer with one.
TEST_F(FlyMgrTest, TheAddHeroCheckGatesTheKindAndClosesItsOffer) {
    // No check set: every kind is enabled.
    for (FlyRewardType type : FlyMgr::kAllTypes) EXPECT_TRUE(fly->IsFlyTypeEnable(type));

    bool canAdd = false;
    // Captured by reference, so changing canAdd below changes the answer without installing a new
    // check.
    fly->mFuncCheckAddHero = [&canAdd] { return canAdd; };
    for (FlyRewardType type : FlyMgr::kAllTypes) {
        EXPECT_EQ(fly->IsFlyTypeEnable(type), type != FlyRewardType::AddHero)
            << FlyMgr::TypeName(type);
    }
    fly->OpenFlyBtn(FlyRewardType::AddHero);
    EXPECT_FALSE(fly->GetFlyBtnLogic(FlyRewardType::AddHero).IsShowFlyBtn);
    EXPECT_TRUE(flyBtnMsgs.empty());
    EXPECT_TRUE(log->Contains("FlyMgr IsFlyTypeEnable false AddHero"));

    canAdd = true;
    fly->OpenFlyBtn(FlyRewardType::AddHero);
    Run(2.f);
    EXPECT_TRUE(fly->GetFlyBtnLogic(FlyRewardType::AddHero).IsShowFlyBtn);
    // The floor fills up: the offer goes in the next frame, long before its 15 s.
    canAdd = false;
    Run(kDt);
    EXPECT_FALSE(fly->GetFlyBtnLogic(FlyRewardType::AddHero).IsShowFlyBtn);
    // The refused attempt left no trace here: the two messages are the later open and its close.
    ASSERT_EQ(flyBtnMsgs.size(), 2u);
    EXPECT_EQ(flyBtnMsgs.back(), std::make_pair(FlyRewardType::AddHero, false));
}

// A kind is left out when its effect already runs or its check refuses it, and the others keep the
// order of the table. A value that is no known kind is dropped too.
TEST_F(FlyMgrTest, CandidatesLeaveOutWhatAlreadyRuns) {
    using T = FlyRewardType;
    DataMgr* data = DataMgr::Instance();
    struct Case {
        const char* name;
        std::vector<T> kinds;  // FlyRewardTypes
        bool boost, profit, autoCollect, canAddHero;
        std::vector<T> expected;
    };
    // A copy, because the loop below overwrites the table in the data manager. The default table
    // has no AutoCollect, as the first case shows.
    const std::vector<T> defaults = data->FlyRewardTypes;
    const std::vector<T> all{T::AddHero, T::AutoCollect, T::Boost, T::Coin, T::Profit};
    const Case cases[] = {
        {"defaults, nothing runs",
         defaults,
         false,
         false,
         false,
         true,
         {T::AddHero, T::Boost, T::Coin, T::Profit}},
        {"boost and profit run", defaults, true, true, false, true, {T::AddHero, T::Coin}},
        {"floor full", defaults, false, false, false, false, {T::Boost, T::Coin, T::Profit}},
        {"every kind, auto-collect runs",
         all,
         false,
         false,
         true,
         true,
         {T::AddHero, T::Boost, T::Coin, T::Profit}},
        {"table order is kept",
         {T::Profit, T::Coin, T::AutoCollect},
         false,
         false,
         false,
         true,
         {T::Profit, T::Coin, T::AutoCollect}},
        {"only what runs", {T::Boost, T::Profit, T::AutoCollect}, true, true, true, true, {}},
        {"a value that is no kind",
         {T::Coin, static_cast<T>(42)},
         false,
         false,
         false,
         true,
         {T::Coin}},
    };
    for (const Case& c : cases) {
        data->FlyRewardTypes = c.kinds;
        data->BoostOpen = c.boost;
        // Ends a profit buff left over from the previous case, so each case sets its own state in
        // full.
        data->mProfitBuff->mEndTime->Val(0);
        if (c.profit) data->OpenProfitBuff(-1);
        fly->AutoCollectOpen = c.autoCollect;
        fly->mFuncCheckAddHero = [&c] { return c.canAddHero; };
        EXPECT_EQ(fly->FlyCandidates(), c.expected) << c.name;
        // An empty candidate list must give an empty result, not some fallback kind.
        EXPECT_EQ(fly->DrawFlyType().has_value(), !c.expected.empty()) << c.name;
    }
}

// Running boost and profit leave two candidates. A fair draw gives each about 200 of the 400.
TEST_F(FlyMgrTest, WithBoostAndProfitRunningOnlyAddHeroAndCoinAreDrawnBothAlike) {
    DataMgr* data = DataMgr::Instance();
    data->OpenBoost();
    data->OpenProfitBuff(-1);
    int addHero = 0, coin = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        // Seeding each draw with a fixed number makes the counts repeatable, so the test cannot
        // fail by chance from one run to the next.
        Platform::Random::InitState(seed);
        const std::optional<FlyRewardType> type = fly->DrawFlyType();
        ASSERT_TRUE(type.has_value());
        if (*type == FlyRewardType::AddHero) {
            ++addHero;
        } else {
            ASSERT_EQ(*type, FlyRewardType::Coin);
            ++coin;
        }
    }
    // The two counts add up to 400, so requiring more than 140 of each also keeps both below 260.
    EXPECT_GT(addHero, 140);
    EXPECT_GT(coin, 140);
}

// Creating the manager again stands for a restart. The auto-collect run is stopped halfway, at 30
// of its 60 s, and none of it may reach the new manager.
TEST_F(FlyMgrTest, NothingRunsAfterARestart) {
    fly->OpenAutoCollect();
    fly->OpenFlyBtn(FlyRewardType::Coin);
    Run(30.f);
    FlyMgr& again = FlyMgr::Create();
    EXPECT_FALSE(again.AutoCollectOpen);
    EXPECT_FALSE(again.IsShowFly);
    EXPECT_EQ(again.curShowFlyTime, 0.f);
    for (FlyRewardType type : FlyMgr::kAllTypes) {
        EXPECT_FALSE(again.GetFlyBtnLogic(type).IsShowFlyBtn);
        // Each offer entry has to carry its own kind even before it is first opened.
        EXPECT_EQ(again.GetFlyBtnLogic(type).mFlyRewardType, type);
    }
    EXPECT_EQ(again.mFlyBtnLogics.size(), 5u);
}

}  // namespace
}  // namespace PylonTest
