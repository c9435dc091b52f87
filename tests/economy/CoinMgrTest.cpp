/*
 * Tests the coin account: its balance, the change events it sends, the throttled redraw notice and
 * its storage across a restart. Each accepted AddCoin or ForceSetCoin sends LGCoinChange at once,
 * while LGCoinOptChange waits for the period to end and stands for all the changes in it. The
 * fixture records both kinds of event, and Tick moves time forward.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "support/EconomyWorld.h"

using namespace Tandem;

namespace {

struct Change {
    double newVal, oldVal, changeVal;
    bool operator==(const Change&) const = default;
};

class CoinMgrTest : public PylonTest::EconomyWorld {
protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        Listen();
    }
    void Listen() {
        mListening += EventManager::Subscribe<LGCoinChange>([this](const LGCoinChange& e) {
            changes.push_back({e.mNewVal, e.mOldVal, e.mChangeVal});
            // Keeps the address just to compare it later. The event is refilled for the next
            // change, so its values are copied into changes right away.
            events.push_back(&e);
        });
        mListening +=
            EventManager::Subscribe<LGCoinOptChange>([this](const LGCoinOptChange&) { ++redraws; });
    }
    std::vector<Change> changes;
    std::vector<const LGCoinChange*> events;
    int redraws = 0;
    // Declared last and therefore destroyed first, before the vectors its handlers write into.
    Platform::Subscriptions mListening;  // the coin notices recorded above
};

TEST_F(CoinMgrTest, ChangesChainAndOneRedrawNoticeEndsThePeriod) {
    Coins()->AddCoin(100);
    Coins()->AddCoin(-30);
    EXPECT_EQ(Coins()->mCoin(), 70);
    EXPECT_EQ(changes, (std::vector<Change>{{100, 0, 100}, {70, 100, -30}}));
    EXPECT_EQ(events[0], events[1]);  // one event object, refilled
    EXPECT_EQ(redraws, 0);

    for (int i = 0; i < 4; ++i) Tick(0.05f);  // 0.2 s: not past the period yet
    EXPECT_EQ(redraws, 0);
    Tick(0.05f);
    EXPECT_EQ(redraws, 1);
    // One second covers several periods, but none of them contains a change.
    TickFor(1.f, 0.05f);  // quiet periods send nothing
    EXPECT_EQ(redraws, 1);
}

TEST_F(CoinMgrTest, ABurstOverSeveralPeriodsGivesOneNoticePerPeriod) {
    for (int frame = 0; frame < 20; ++frame) {
        Coins()->AddCoin(1);
        Tick(0.05f);
    }
    EXPECT_EQ(changes.size(), 20u);
    EXPECT_EQ(redraws, 4);  // a period ends every fifth frame
    EXPECT_EQ(Coins()->mCoin(), 20);
}

TEST_F(CoinMgrTest, AddingZeroStillAnnouncesAChange) {
    Coins()->AddCoin(0);
    EXPECT_EQ(changes, (std::vector<Change>{{0, 0, 0}}));
    TickFor(0.25f, 0.05f);
    EXPECT_EQ(redraws, 1);
}

TEST_F(CoinMgrTest, ForceSetReportsTheDifference) {
    Coins()->AddCoin(10);
    Coins()->mCoinBean().ForceSetCoin(75);
    EXPECT_EQ(changes.back(), (Change{75, 10, 65}));
    EXPECT_EQ(Coins()->mCoin(), 75);
}

TEST_F(CoinMgrTest, SpendingIsNotBoundedByTheAccount) {
    Coins()->AddCoin(-5);
    EXPECT_EQ(Coins()->mCoin(), -5);
}

TEST_F(CoinMgrTest, BalanceIsWrittenAtOnceAndLoadedAfterARestart) {
    Coins()->AddCoin(1234.5);
    EXPECT_EQ(Platform::Prefs::GetString("Global_Coin"), "1234.5");
    Coins()->AddCoin(1e96);
    Restart();
    // At 1e96 neighbouring doubles lie far more than 1234.5 apart, so the sum equals 1e96 exactly
    // and the saved text "1E+96" loses nothing.
    EXPECT_EQ(Coins()->mCoin(), 1e96 + 1234.5);
    EXPECT_EQ(Platform::Prefs::GetString("Global_Coin"), "1E+96");
}

TEST_F(CoinMgrTest, NonFiniteAmountsAreRefusedAndChangeNothing) {
    Coins()->AddCoin(50);
    changes.clear();
    Coins()->AddCoin(std::nan(""));
    Coins()->AddCoin(-INFINITY);
    Coins()->AddCoin(1.7e308);
    // The largest double is about 1.8e308, so a second 1.7e308 would give infinity. The first one
    // is finite and is accepted.
    Coins()->AddCoin(1.7e308);  // would overflow
    Coins()->mCoinBean().ForceSetCoin(std::nan(""));
    // The four refusals are the NaN, the negative infinity, the second 1.7e308 and the forced NaN.
    // That leaves one recorded change.
    EXPECT_EQ(log->Count("refused", Platform::LogLevel::Error), 4);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(Coins()->mCoin(), 1.7e308 + 50);
    Restart();
    EXPECT_TRUE(std::isfinite(Coins()->mCoin()));
}

}  // namespace
