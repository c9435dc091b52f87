#include <gtest/gtest.h>

#include <vector>

#include "content/ui/UiTemplates.h"
#include "core/Simulation.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/OfflineMgr.h"
#include "economy/Util.h"
#include "platform/Prefs.h"
#include "platform/Templates.h"
#include "platform/WallClock.h"
#include "support/EconomyWorld.h"
#include "support/FixedProviders.h"
#include "ui/base/WindowMgr.h"
#include "ui/offline/OfflineWindow.h"

namespace PylonTest {
namespace {

using Tandem::OfflineMgr;
using Tandem::OfflineWindow;

// The offline manager over a real store, with the interface templates and an income of 1.1
// coins a second. The wall clock is pinned; a test moves it to stand for time away.
class OfflineWorld : public EconomyWorld {
protected:
    Platform::Subscriptions mListening;  // what the fixture listens to
    void SetUp() override {
        EconomyWorld::SetUp();
        Pylon::RegisterUiTemplates();
        Tandem::WindowMgr::Instance();  // the interface comes up with it: the views' hooks
        Tandem::FactoryMgr::Instance().RegIncome(&mIncome);
        Start();
    }
    void TearDown() override {
        Tandem::FactoryMgr::Instance().RegIncome(nullptr);
        EconomyWorld::TearDown();
    }

    void Start() {
        OfflineMgr& mgr = OfflineMgr::Create();
        mListening += mgr.OnOfflineSeconds.Add([this](int64_t secs) { mRaised.push_back(secs); });
    }

    // `seconds` of game time: the economy's frames and the scheduler's ticks.
    void Pass(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.25f) {
            Tick(0.25f);
            Tandem::Simulation::Tick();
        }
    }

    // Away for `seconds` of wall-clock time, then back, then the payment's second.
    void Away(double seconds) {
        Mgr()->OnPause(true);
        Platform::WallClock::Advance(seconds);
        Mgr()->OnPause(false);
        Pass(1.25f);
    }

    static OfflineMgr* Mgr() { return OfflineMgr::Instance(); }
    static bool WindowOpen() { return Tandem::WindowMgr::Instance().IsOpen("OfflineWindow"); }

    FixedIncome mIncome;
    std::vector<int64_t> mRaised;  // OnOfflineSeconds arguments
};

TEST_F(OfflineWorld, FirstStartWithoutStoredTimePaysNothing) {
    Mgr()->OnPause(false);
    Pass(2);
    EXPECT_DOUBLE_EQ(Coins()->mCoin(), 0);
    EXPECT_FALSE(WindowOpen());
    EXPECT_TRUE(mRaised.empty());
    EXPECT_EQ(log->Count("passTime"), 0);
    EXPECT_FALSE(Platform::Prefs::HasKey("Global_LastTime"));
}

TEST_F(OfflineWorld, TenMinutesAwayPaysTheShareAfterASecondAndOffersTheWhole) {
    Mgr()->OnPause(true);
    EXPECT_EQ(Mgr()->mKeyLastTimes->Val(), Tandem::Util::CurrentSeconds());
    Platform::WallClock::Advance(600);
    Mgr()->OnPause(false);
    EXPECT_EQ(log->Count("passTime 600", Platform::LogLevel::Info), 1);
    EXPECT_EQ(mRaised, (std::vector<int64_t>{600}));
    EXPECT_EQ(Mgr()->mKeyLastTimes->Val(), Tandem::Util::CurrentSeconds()) << "the return is kept";

    Pass(0.75f);
    EXPECT_DOUBLE_EQ(Coins()->mCoin(), 0) << "paid one second of game time after the return";
    EXPECT_FALSE(WindowOpen());
    Pass(0.5f);
    EXPECT_NEAR(Coins()->mCoin(), 33, 1e-4) << "1.1 x 300 x 0.1";
    ASSERT_TRUE(WindowOpen());
    EXPECT_NEAR(OfflineWindow::Instance()->reward, 330, 1e-9);
}

struct AbsenceCase {
    double seconds;
    double paid;    // the automatic share
    bool offered;   // the window opens
    double reward;  // what it offers
};

class OfflineAbsenceTest : public OfflineWorld,
                           public ::testing::WithParamInterface<AbsenceCase> {};

TEST_P(OfflineAbsenceTest, ShareAndOffer) {
    const AbsenceCase& c = GetParam();
    Away(c.seconds);
    EXPECT_NEAR(Coins()->mCoin(), c.paid, 1e-4) << c.seconds;
    EXPECT_EQ(WindowOpen(), c.offered) << c.seconds;
    if (c.offered) {
        EXPECT_NEAR(OfflineWindow::Instance()->reward, c.reward, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Absences, OfflineAbsenceTest,
    ::testing::Values(AbsenceCase{59, 1.1 * 59 * 0.1f, false, 0},
                      AbsenceCase{60, 1.1 * 60 * 0.1f, false, 0},  // not longer than the minimum
                      AbsenceCase{61, 1.1 * 61 * 0.1f, true, 1.1 * 61},
                      AbsenceCase{300, 1.1 * 300 * 0.1f, true, 330},
                      AbsenceCase{3600, 1.1 * 300 * 0.1f, true, 330}),  // paid as 300 s
    [](const ::testing::TestParamInfo<AbsenceCase>& p) {
        return std::to_string(static_cast<int>(p.param.seconds)) + "s";
    });

TEST_F(OfflineWorld, AnHourIsRaisedInFullButPaidAsFiveMinutes) {
    Away(3600);
    EXPECT_EQ(mRaised, (std::vector<int64_t>{3600}));
    EXPECT_EQ(log->Count("passTime 3600"), 1);
}

TEST_F(OfflineWorld, ClockSetBackPaysNothingAndMeasuresOnFromNow) {
    Away(-500);
    EXPECT_DOUBLE_EQ(Coins()->mCoin(), 0);
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(log->Count("passTime -500"), 1);
    EXPECT_EQ(log->Count("the clock went back 500 s", Platform::LogLevel::Warning), 1);
    EXPECT_EQ(mRaised, (std::vector<int64_t>{0}));
    // The next absence counts from the return, not from the earlier record.
    Away(100);
    EXPECT_NEAR(Coins()->mCoin(), 11, 1e-4);
}

TEST_F(OfflineWorld, NoIncomeOpensNoWindowAndPaysNothing) {
    mIncome.mPerSec = 0;
    int changes = 0;
    Platform::Subscription heard = Tandem::EventManager::Subscribe<Tandem::LGCoinChange>(
        [&changes](const Tandem::LGCoinChange&) { ++changes; });
    Away(200);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(WindowOpen());
}

TEST_F(OfflineWorld, ReturnsAreMeasuredFromTheLastLossOrReturn) {
    Away(30);                            // 3.3
    Platform::WallClock::Advance(1000);  // in the foreground: not offline time
    Away(40);                            // 4.4
    EXPECT_NEAR(Coins()->mCoin(), 7.7, 1e-4);
    EXPECT_EQ(mRaised, (std::vector<int64_t>{30, 40}));
}

TEST_F(OfflineWorld, TimeAwayWhileClosedIsMeasuredOnTheNextStart) {
    Mgr()->OnPause(true);  // the quit
    OfflineMgr::DestroyInstance();
    Restart();
    EXPECT_GE(Store().GetString("Global_LastTime").size(), 1u) << "the record is on disk";
    Platform::WallClock::Advance(120);
    Start();
    Mgr()->OnPause(false);  // the launcher's start-up call
    Pass(1.25f);
    EXPECT_NEAR(Coins()->mCoin(), 1.1 * 120 * 0.1f, 1e-4);
    EXPECT_TRUE(WindowOpen());
}

// Only focus losses and quits used to record the time: after a crash the time played since the
// last one counted as time away. Every save while the game is in front records it too.
TEST_F(OfflineWorld, EverySaveInFrontRecordsTheTimeAndNoneWhileAway) {
    Away(30);
    Platform::WallClock::Advance(500);  // played, then a save
    Tandem::DataMgr::Instance()->SaveData();
    EXPECT_EQ(Mgr()->mKeyLastTimes->Val(), Tandem::Util::CurrentSeconds());
    EXPECT_EQ(Store().GetString("Global_LastTime"), std::to_string(Tandem::Util::CurrentSeconds()));

    Mgr()->OnPause(true);
    const int64_t left = Mgr()->mKeyLastTimes->Val();
    Platform::WallClock::Advance(200);
    Tandem::DataMgr::Instance()->SaveData();  // a save in the background keeps the loss
    EXPECT_EQ(Mgr()->mKeyLastTimes->Val(), left);
    Mgr()->OnPause(false);
    EXPECT_EQ(mRaised.back(), 200);
}

// A quit within the second between a return and its payment used to lose the payment: the quit
// recorded the time, and the payment never ran. It is paid at once, and only once.
TEST_F(OfflineWorld, LeavingBeforeThePaymentPaysTheShareAtOnce) {
    Mgr()->OnPause(true);
    Platform::WallClock::Advance(600);
    Mgr()->OnPause(false);
    Pass(0.5f);
    EXPECT_DOUBLE_EQ(Coins()->mCoin(), 0);
    Mgr()->OnPause(true);  // the quit
    EXPECT_NEAR(Coins()->mCoin(), 33, 1e-4);
    EXPECT_TRUE(log->Contains("OfflineMgr pays the share of 300 s at once"));
    Pass(2);
    EXPECT_NEAR(Coins()->mCoin(), 33, 1e-4);
    EXPECT_FALSE(WindowOpen());
}

}  // namespace
}  // namespace PylonTest
