/*
 * Checks the tip manager, which offers gifts, guides and news on timers of their own. When a
 * part's timer fires, the part draws a usable tip, announces it and raises its show count;
 * recycling the tip lowers the count again. A part at its maximum stops its timers, and news also
 * waits while a gift or guide is on offer. The tests fill small tables, create the manager, move
 * the clock with Advance and read the offers from a recorder. The later tests cover the gold a
 * gift is worth and the pictures of the tips.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/UpgradeMgr.h"
#include "meta/tips/TipGiftInfo.h"
#include "meta/tips/TipGuideInfo.h"
#include "meta/tips/TipIcon.h"
#include "meta/tips/TipMgr.h"
#include "meta/tips/TipNewsInfo.h"
#include "platform/Random.h"
#include "support/FixedProviders.h"
#include "support/HeadlessFixture.h"
#include "support/TipTestSupport.h"
#include "support/UpgradeTables.h"

namespace PylonTest {
namespace {

using Tandem::TipGiftType;
using Tandem::TipMgr;
using Tandem::TipType;
using namespace Tips;

// The tip manager over small tables of its own, on the game clock of a clean headless world,
// with factory 1 current and three gold-product upgrades, none bought yet:
//   1: factory 1, +0.5 a level   2: factory 2, +5 a level   3: every factory (epic), +0.25
class TipMgrTest : public HeadlessFixture {
protected:
    // Leaves the tip manager to Make, so a test can swap tables or buy upgrades first. The upgrade
    // manager is created last because it is built from the rows loaded just before.
    void SetUp() override {
        HeadlessFixture::SetUp();
        Platform::Random::InitState(7);
        LoadGift(GiftTable({"Cash", "GoldProduct"}));
        LoadGuide(GuideTable({{"Mission", 300}, {"Farm", 240}}));
        LoadNews(NewsTable(2));
        Tandem::FactoryMgr::Instance().RegFactory(&mFactory);
        LoadUpgradeRows({{1, 1, "Common", 10, "0.5", "GoldProduct", 10, "1"},
                         {2, 2, "Common", 10, "5", "GoldProduct", 10, "1"},
                         {3, 0, "Epic", 10, "0.25", "GoldProduct", 10, "1"}});
        Tandem::UpgradeMgr::Create();
    }
    // The recorder goes first, as it holds plain pointers to tips. The income and factory
    // providers were registered by address, and a FixedIncome is a local of its test body and
    // already gone here, so both registrations are cleared before the base teardown.
    void TearDown() override {
        recorder.reset();
        ClearTables();
        Tandem::FactoryMgr::Instance().RegIncome(nullptr);
        Tandem::FactoryMgr::Instance().RegFactory(nullptr);
        HeadlessFixture::TearDown();
    }

    // Buys `levels` levels of upgrade row `index`.
    static void Buy(int32_t index, int levels) {
        // Levels add up over several calls for the same row. A failed assertion leaves just this
        // helper, not the test that called it.
        Tandem::UpgradeInfo* item = Tandem::UpgradeMgr::Instance()->GetInfo(index);
        ASSERT_NE(item, nullptr);
        for (int i = 0; i < levels; ++i) item->Upgrade(true);
    }

    FixedFactory mFactory;  // factory 1

    // Every call starts with an empty recorder, so Shown() counts the offers made since the latest
    // Make. Tables have to be loaded before it.
    TipMgr& Make() {
        TipMgr& mgr = TipMgr::Create();
        recorder = std::make_unique<ShowTipRecorder>();
        return mgr;
    }
    size_t Shown() const { return recorder->shown.size(); }
    // At least one tip must have been shown, since back() on an empty list is undefined. Tests
    // assert on Shown() first.
    Tandem::TipInfo* Last() const { return recorder->shown.back(); }

    // Keeps each announced tip in the order of the offers. The pointers belong to the manager's
    // info lists and die with it.
    std::unique_ptr<ShowTipRecorder> recorder;
};

TEST_F(TipMgrTest, BuildsOneTipPerRowInTableOrderWithTheTimersOfEachPart) {
    TipMgr& mgr = Make();
    EXPECT_TRUE(mgr.inited);
    ASSERT_EQ(mgr.tipGift.infoList.size(), 2u);
    ASSERT_EQ(mgr.tipGuide.infoList.size(), 2u);
    ASSERT_EQ(mgr.tipNews.infoList.size(), 2u);
    EXPECT_EQ(mgr.tipGift.infoList[0]->refTipGift->Index, 1);
    EXPECT_EQ(mgr.tipGift.infoList[1]->refTipGift->mTipGiftType, TipGiftType::GoldProduct);
    EXPECT_EQ(mgr.tipGuide.infoList[1]->refTipGuide->Index, 2);
    for (const auto& tip : mgr.tipGift.infoList) {
        EXPECT_EQ(tip->tipType, TipType::Gift);
        // Each gift points back to the part that holds it.
        EXPECT_EQ(tip->tipGift, &mgr.tipGift);
        EXPECT_TRUE(tip->canUse);
    }
    for (const auto& tip : mgr.tipGuide.infoList) EXPECT_EQ(tip->tipType, TipType::Guide);
    for (const auto& tip : mgr.tipNews.infoList) EXPECT_EQ(tip->tipType, TipType::News);
    // Starting periods: 120 s for cash gifts, 180 s for chests, 120 s for guides and 180 s for
    // news.
    EXPECT_FLOAT_EQ(mgr.tipGift.mGiftCountDown->mTargetTime, 120);
    EXPECT_FLOAT_EQ(mgr.tipGift.mGoldCountDown->mTargetTime, 180);
    EXPECT_FLOAT_EQ(mgr.tipGuide.mGuideCountDown->mTargetTime, 120);
    EXPECT_FLOAT_EQ(mgr.tipNews.mNewsCD->mTargetTime, 180);
    // This one is the rest time of a single guide, taken from its row, and not the timer that
    // triggers the draw.
    EXPECT_FLOAT_EQ(mgr.tipGuide.infoList[0]->mCanUseCD.mTargetTime, 300);
    EXPECT_EQ(mgr.tipGift.maxShowCount, 2);
    EXPECT_EQ(mgr.tipGuide.maxShowCount, 2);
    EXPECT_EQ(mgr.tipNews.maxShowCount, 1);
    // Building the lists offers nothing; that takes a timer or a direct call to a draw.
    EXPECT_EQ(Shown(), 0u);
}

TEST_F(TipMgrTest, TheFirstCashGiftComesWhenTheGiftTimerFiresAndTheChestAtItsOwnTime) {
    // Twenty seeds tell a certain first gift from a lucky one: at a chance of one half, all twenty
    // would succeed about once in a million runs.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        Platform::Random::InitState(seed);
        TipMgr& mgr = Make();
        mgr.mRunGiftAndNews = true;
        mgr.tipGuide.maxShowCount = 0;  // keeps the guide part quiet here
        // Quarter seconds are exact in binary floating point, so the time adds up to the 120 s
        // limit without rounding.
        Advance(mgr, 119.75f);
        ASSERT_EQ(Shown(), 0u) << "seed " << seed;
        Advance(mgr, 0.25f);
        ASSERT_EQ(Shown(), 1u) << "seed " << seed;
        EXPECT_EQ(Last(), mgr.tipGift.infoList[0].get());
        EXPECT_FALSE(mgr.tipGift.firstGift);
        EXPECT_EQ(mgr.tipGift.curShowCount, 1);
        EXPECT_TRUE(Last()->canUse) << "a gift stays drawable while on offer";
        // 120 + 59.75 s is just short of the chest's 180 s. News is due at 180 s too, but the gift
        // on offer holds it back.
        Advance(mgr, 59.75f);
        ASSERT_EQ(Shown(), 1u);
        Advance(mgr, 0.25f);  // 180 s: the chest, with no chance involved
        ASSERT_EQ(Shown(), 2u) << "seed " << seed;
        EXPECT_EQ(Last(), mgr.tipGift.infoList[1].get());
        // Dropped before the manager, because its pointers refer to that manager's tips. The next
        // seed then starts with fresh timers and the first gift still to come.
        recorder.reset();
        TipMgr::DestroyInstance();
    }
}

TEST_F(TipMgrTest, LaterCashGiftsComeAboutHalfTheTime) {
    TipMgr& mgr = Make();
    // Skips the certain first offer, leaving the ordinary chance.
    mgr.tipGift.firstGift = false;
    int offered = 0;
    for (int i = 0; i < 1000; ++i) {
        const size_t before = Shown();
        mgr.tipGift.RandomGift();
        if (Shown() > before) {
            ++offered;
            // Gives the place back, so the part never fills up and the count ends at 0.
            Last()->Recycle();
        }
    }
    // The mean is 500 with a standard deviation of about 16, so the bounds lie more than four
    // deviations away. SetUp seeds the generator, which makes the result repeatable.
    EXPECT_GT(offered, 430);
    EXPECT_LT(offered, 570);
    EXPECT_EQ(mgr.tipGift.curShowCount, 0);
}

TEST_F(TipMgrTest, TheSecondGiftOnOfferStopsBothTimersFromZeroUntilOneIsRecycled) {
    TipMgr& mgr = Make();
    mgr.tipGuide.maxShowCount = 0;
    Advance(mgr, 180);  // cash gift at 120 s, chest at 180 s
    ASSERT_EQ(Shown(), 2u);
    EXPECT_EQ(mgr.tipGift.curShowCount, 2);
    // At 120 s the count is 1 and both timers go on; at 180 s it reaches 2, which sets both to
    // zero and holds them there.
    EXPECT_FLOAT_EQ(mgr.tipGift.mGiftCountDown->CurTime(), 0);
    EXPECT_FLOAT_EQ(mgr.tipGift.mGoldCountDown->CurTime(), 0);

    Advance(mgr, 600);
    EXPECT_EQ(Shown(), 2u) << "a full part draws nothing";
    EXPECT_FLOAT_EQ(mgr.tipGift.mGiftCountDown->CurTime(), 0);
    EXPECT_FLOAT_EQ(mgr.tipGift.mGoldCountDown->CurTime(), 0);

    // Moves the cash gift out of the way while the chest timer is measured. The base time is
    // changed along with the running target, as a draw sets the target anew.
    mgr.tipGift.baseGiftTime = mgr.tipGift.mGiftCountDown->mTargetTime = 1000;  // cash aside
    recorder->shown[1]->Recycle();  // the chest goes back
    EXPECT_EQ(mgr.tipGift.curShowCount, 1);
    // The timer starts from zero at the recycle, so the 600 s spent at the maximum do not count
    // towards the 180 s.
    Advance(mgr, 179.75f);
    EXPECT_FLOAT_EQ(mgr.tipGift.mGoldCountDown->CurTime(), 179.75f);
    const size_t before = Shown();
    Advance(mgr, 0.25f);
    ASSERT_EQ(Shown(), before + 1) << "the chest timer ran again from the recycle on";
    EXPECT_EQ(Last(), mgr.tipGift.infoList[1].get());
}

TEST_F(TipMgrTest, ChangeShowCountRestartsTheGiftTimersOnlyAtTheMaximum) {
    TipMgr& mgr = Make();
    mgr.tipGuide.maxShowCount = 0;
    Advance(mgr, 50);
    mgr.tipGift.ChangeShowCount(1);
    EXPECT_FLOAT_EQ(mgr.tipGift.mGiftCountDown->CurTime(), 50);
    // The count goes from 1 to 2, the maximum, and now both timers fall from 50 to 0.
    mgr.tipGift.ChangeShowCount(1);
    EXPECT_FLOAT_EQ(mgr.tipGift.mGiftCountDown->CurTime(), 0);
    EXPECT_FLOAT_EQ(mgr.tipGift.mGoldCountDown->CurTime(), 0);
    // The guide and news parts only count.
    mgr.tipGuide.ChangeShowCount(3);
    mgr.tipNews.ChangeShowCount(2);
    // Both counts now exceed their maximum of 2 and 1: ChangeShowCount adds what it is given and
    // does not cap it.
    EXPECT_EQ(mgr.tipGuide.curShowCount, 3);
    EXPECT_EQ(mgr.tipNews.curShowCount, 2);
}

// Enough gold-product profit would bring the chest period to zero or below, and a chest would
// come at every frame; the period stays at its floor instead.
TEST_F(TipMgrTest, AHugeGoldProductProfitKeepsTheChestPeriodAtItsFloor) {
    TipMgr& mgr = Make();
    // Room for more chests, so the part does not reach its maximum and stop the timer under test.
    mgr.tipGift.maxShowCount = 10;
    // Eight levels of 0.5 make 4.0, and each whole point takes 50 s off the period.
    Buy(1, 8);  // 4.0: 180 - 200 = -20 s
    mgr.tipGift.RandomGold();
    EXPECT_FLOAT_EQ(mgr.tipGift.mGoldCountDown->mTargetTime, Tandem::TipGift::kMinGoldTime);
    EXPECT_EQ(log->Count("TipGift chest period -20 s is below 10 s", Platform::LogLevel::Warning),
              1);
    // Already includes the chest that the direct RandomGold call offered.
    const size_t before = Shown();
    Advance(mgr, Tandem::TipGift::kMinGoldTime - 0.25f);
    EXPECT_EQ(Shown(), before) << "no chest before the floor period";
    Advance(mgr, 0.25f);
    EXPECT_EQ(Shown(), before + 1);
}

TEST_F(TipMgrTest, EachPointOfGoldProductProfitBringsTheNextChest50SecondsSooner) {
    TipMgr& mgr = Make();
    struct Case {
        const char* name;
        int32_t item;  // upgrade bought one more level first; 0: none
        int levels;
        float target;
    };
    // The purchases add up from case to case. Two levels of 0.5 make 1.0, so 180 - 50 = 130; the
    // 0.25 for every factory makes 1.25, so 180 - 62.5 = 117.5. Had factory 2's three levels of 5
    // counted, the period would have dropped to the floor.
    const Case cases[] = {
        {"no profit", 0, 0, 180},
        {"profit 1.0 of the current factory", 1, 2, 130},
        {"another factory's items do not count", 2, 3, 130},
        {"items of every factory do", 3, 1, 117.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.item) Buy(c.item, c.levels);
        const size_t before = Shown();
        mgr.tipGift.RandomGold();
        EXPECT_FLOAT_EQ(mgr.tipGift.mGoldCountDown->mTargetTime, c.target);
        ASSERT_EQ(Shown(), before + 1) << "a chest comes at every firing";
        EXPECT_EQ(Last(), mgr.tipGift.infoList[1].get());
        // Keeps the count at 0 between cases, so the part is never full.
        Last()->Recycle();
    }
    // The timer runs to its new target.
    Advance(mgr, 117.25f);
    const size_t before = Shown();
    // Reaches 117.5 s, still before the cash gift's 120 s, so the new offer has to be the chest.
    Advance(mgr, 0.25f);
    EXPECT_EQ(Shown(), before + 1);
    EXPECT_EQ(Last(), mgr.tipGift.infoList[1].get());
}

TEST_F(TipMgrTest, ATableWithoutTheKindOffersNothingButStillSetsTheTimers) {
    struct Case {
        const char* name;
        std::vector<std::string> giftTypes;
    };
    // The second table does have a row, but of a kind that is neither cash nor chest, so it must
    // behave like the empty one.
    const Case cases[] = {{"empty", {}}, {"no cash, no chest", {"None"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadGift(GiftTable(c.giftTypes));
        LoadGuide(GuideTable({}));
        LoadNews(NewsTable(0));
        TipMgr& mgr = Make();
        // Wrong on purpose: only a draw that sets the target again, even with nothing to offer,
        // brings back 120 and 180.
        mgr.tipGift.mGiftCountDown->mTargetTime = 1;
        mgr.tipGift.mGoldCountDown->mTargetTime = 1;
        // Cleared for each case, so the guide message is counted once per pass.
        log->Clear();
        mgr.tipGift.RandomGift();
        mgr.tipGift.RandomGold();
        mgr.tipGuide.RandomGuide();
        mgr.tipNews.RandomTip();
        EXPECT_EQ(Shown(), 0u);
        EXPECT_TRUE(mgr.tipGift.firstGift) << "no gift was offered";
        EXPECT_FLOAT_EQ(mgr.tipGift.mGiftCountDown->mTargetTime, 120);
        EXPECT_FLOAT_EQ(mgr.tipGift.mGoldCountDown->mTargetTime, 180);
        EXPECT_EQ(log->Count("RandomGuide list 0"), 1);
        EXPECT_EQ(mgr.tipGift.curShowCount + mgr.tipGuide.curShowCount + mgr.tipNews.curShowCount,
                  0);
    }
}

TEST_F(TipMgrTest, UpgradeAndResearchGuidesAreNeverOffered) {
    // A rest of 0 for all four guides, so resting cannot be the reason why one is left out.
    LoadGuide(GuideTable({{"Upgrade", 0}, {"Research", 0}, {"Achievement", 0}, {"Spin", 0}}));
    TipMgr& mgr = Make();
    std::set<int> offered;
    for (int i = 0; i < 200; ++i) {
        mgr.tipGuide.RandomGuide();
        ASSERT_EQ(Shown(), static_cast<size_t>(i + 1));
        auto* guide = dynamic_cast<Tandem::TipGuideInfo*>(Last());
        ASSERT_NE(guide, nullptr);
        offered.insert(guide->refTipGuide->Index);
        guide->Recycle();
        // Recycling alone does not make the guide usable again. Without this update it would still
        // be resting at the next draw, and the list would shrink below 2.
        guide->LogicUpdate();  // a rest of 0 ends at the next tick
    }
    EXPECT_EQ(offered, (std::set<int>{3, 4})) << "both drawable kinds come, the others never";
    EXPECT_EQ(log->Count("RandomGuide list 2"), 200);
    // False although neither guide was ever shown: these two kinds are ruled out by the check
    // itself.
    EXPECT_FALSE(mgr.tipGuide.infoList[0]->CheckCanUse());
    EXPECT_FALSE(mgr.tipGuide.infoList[1]->CheckCanUse());
    EXPECT_TRUE(mgr.tipGuide.infoList[2]->CheckCanUse());
}

TEST_F(TipMgrTest, AGuideShownOnceReturnsToTheDrawOnlyAfterItsTime) {
    LoadGuide(GuideTable({{"Mission", 300}}));
    TipMgr& mgr = Make();
    // Leaves the guide part running alone, so every recorded offer is a guide.
    mgr.mRunGiftAndNews = false;
    Tandem::TipGuideInfo* tip = mgr.tipGuide.infoList[0].get();
    mgr.tipGuide.RandomGuide();
    ASSERT_EQ(Shown(), 1u);
    EXPECT_FALSE(tip->canUse);
    EXPECT_EQ(mgr.tipGuide.curShowCount, 1);
    tip->Recycle();
    EXPECT_EQ(mgr.tipGuide.curShowCount, 0);
    EXPECT_FALSE(tip->canUse) << "recycling does not end the rest";

    // The rest of 300 s runs from the moment of showing, not from the recycle.
    Advance(mgr, 299.75f);  // the guide timer fires at 120 s and 240 s and finds nothing
    EXPECT_EQ(Shown(), 1u);
    EXPECT_FALSE(tip->canUse);
    EXPECT_EQ(log->Count("RandomGuide list 0"), 2);
    Advance(mgr, 0.25f);
    EXPECT_TRUE(tip->canUse);
    // The guide is usable from 300 s on, but it has to wait for a firing of the 120 s timer, and
    // the third one is at 360 s.
    Advance(mgr, 60);  // the next firing, at 360 s
    ASSERT_EQ(Shown(), 2u);
    EXPECT_EQ(Last(), tip);
}

TEST_F(TipMgrTest, TheGuideTimerStopsWhileTwoGuidesAreOnOffer) {
    TipMgr& mgr = Make();
    mgr.mRunGiftAndNews = false;
    // Two firings, at 120 s and 240 s, with nothing recycled in between, so the part is full.
    Advance(mgr, 240);
    ASSERT_EQ(Shown(), 2u);
    EXPECT_NE(recorder->shown[0], recorder->shown[1]) << "a guide on offer is not drawn again";
    EXPECT_EQ(mgr.tipGuide.curShowCount, 2);
    Advance(mgr, 500);
    EXPECT_EQ(Shown(), 2u);
    EXPECT_FLOAT_EQ(mgr.tipGuide.mGuideCountDown->CurTime(), 0);
}

TEST_F(TipMgrTest, NewsWaitsWhileAnyGiftOrGuideIsOnOffer) {
    TipMgr& mgr = Make();
    // With a maximum of 0 neither part offers anything itself, so the counts set by hand below
    // stay as they are.
    mgr.tipGift.maxShowCount = 0;  // only the counts matter here
    mgr.tipGuide.maxShowCount = 0;
    struct Case {
        const char* name;
        int gifts;
        int guides;
    };
    const Case blocked[] = {{"a gift", 1, 0}, {"a guide", 0, 1}, {"both", 1, 1}};
    for (const Case& c : blocked) {
        SCOPED_TRACE(c.name);
        mgr.tipGift.curShowCount = c.gifts;
        mgr.tipGuide.curShowCount = c.guides;
        EXPECT_FALSE(mgr.CanShowNews());
        // More than two news periods, so a timer that ran on while blocked would have fired.
        Advance(mgr, 400);
        EXPECT_EQ(Shown(), 0u);
        EXPECT_FLOAT_EQ(mgr.tipNews.mNewsCD->CurTime(), 0);
    }
    mgr.tipGift.curShowCount = mgr.tipGuide.curShowCount = 0;
    EXPECT_TRUE(mgr.CanShowNews());
    // The blocked time left the timer at 0, so the full 180 s have to pass once the way is free.
    Advance(mgr, 179.75f);
    EXPECT_EQ(Shown(), 0u);
    Advance(mgr, 0.25f);
    ASSERT_EQ(Shown(), 1u);
    EXPECT_EQ(Last()->tipType, TipType::News);
    EXPECT_EQ(mgr.tipNews.curShowCount, 1);
    Advance(mgr, 400);
    EXPECT_EQ(Shown(), 1u) << "one news item at a time";
}

TEST_F(TipMgrTest, ANewsItemIsOfferedAtMostOncePerRun) {
    TipMgr& mgr = Make();
    // The direct calls skip the timer and its limit of one item on offer, which lets both rows of
    // the table come out at once.
    mgr.tipNews.RandomTip();
    mgr.tipNews.RandomTip();
    ASSERT_EQ(Shown(), 2u);
    EXPECT_NE(recorder->shown[0], recorder->shown[1]);
    for (Tandem::TipInfo* tip : recorder->shown) {
        tip->Recycle();
        // Unlike a guide, a news item has no rest that ends, so recycling frees the place but not
        // the item.
        EXPECT_FALSE(tip->canUse);
    }
    EXPECT_EQ(mgr.tipNews.curShowCount, 0);
    mgr.tipNews.RandomTip();
    EXPECT_EQ(Shown(), 2u) << "both items were shown already";
}

TEST_F(TipMgrTest, TheManagerUpdateRunsTheGuidePartAndTheOthersOnlyWhenAllowed) {
    TipMgr& mgr = Make();
    mgr.mRunGiftAndNews = false;
    Advance(mgr, 10);
    EXPECT_FLOAT_EQ(mgr.tipGuide.mGuideCountDown->CurTime(), 10);
    EXPECT_FLOAT_EQ(mgr.tipGift.mGiftCountDown->CurTime(), 0);
    EXPECT_FLOAT_EQ(mgr.tipNews.mNewsCD->CurTime(), 0);
    mgr.mRunGiftAndNews = true;
    // The guide timer goes from 10 to 20 while the other two start from 0: time spent switched off
    // is not made up for.
    Advance(mgr, 10);
    EXPECT_FLOAT_EQ(mgr.tipGuide.mGuideCountDown->CurTime(), 20);
    EXPECT_FLOAT_EQ(mgr.tipGift.mGiftCountDown->CurTime(), 10);
    EXPECT_FLOAT_EQ(mgr.tipNews.mNewsCD->CurTime(), 10);
    mgr.Clear();
    EXPECT_FALSE(mgr.inited);
    Advance(mgr, 10);
    // The parts can still be read after Clear, but the update no longer moves them.
    EXPECT_FLOAT_EQ(mgr.tipGuide.mGuideCountDown->CurTime(), 20) << "a cleared manager rests";
}

TEST_F(TipMgrTest, TheRewardIsSecondsOfIncomeAndAChestIsWorthTenGifts) {
    FixedIncome income;
    income.mPerSec = 2.0;
    Tandem::FactoryMgr::Instance().RegIncome(&income);
    Tandem::DataMgr* data = Tandem::DataMgr::Instance();
    TipMgr& mgr = Make();
    const Tandem::TipGiftInfo& cash = *mgr.tipGift.infoList[0];
    const Tandem::TipGiftInfo& chest = *mgr.tipGift.infoList[1];
    for (int i = 0; i < 100; ++i) {
        // A reward is income times a random number of seconds from 60 to 90. At 2 coins/s a chest
        // gives 120 to 180, and a cash gift a tenth of that, 12 to 18.
        const double c = cash.GetRewardCount();
        const double g = chest.GetRewardCount();
        EXPECT_GE(c, 2.0 * 60 * 0.1f);
        EXPECT_LE(c, 2.0 * 90 * 0.1f);
        EXPECT_GE(g, 120.0);
        EXPECT_LE(g, 180.0);
    }
    // Equal bounds take the chance out: 75 s at 2 coins/s are 150 for the chest and about 15 for
    // cash.
    data->FlyCashRewardMinSeconds = data->FlyCashRewardMaxSeconds = 75;
    EXPECT_DOUBLE_EQ(chest.GetRewardCount(), 150.0);
    // The long factor is the float 0.1f widened to double. A plain 0.1 differs by more than
    // EXPECT_DOUBLE_EQ accepts.
    EXPECT_DOUBLE_EQ(cash.GetRewardCount(), 150.0 * 0.10000000149011612);
}

// "Free cash {0}": the Lucky Coin's share is added to every cash gift and chest.
TEST_F(TipMgrTest, FreeCashUpgradesAddTheirShareToEveryGift) {
    FixedIncome income;
    income.mPerSec = 2.0;
    Tandem::FactoryMgr::Instance().RegIncome(&income);
    // The manager from SetUp was built from the old rows, so it is replaced once the FreeCash row
    // is loaded.
    Tandem::UpgradeMgr::DestroyInstance();
    LoadUpgradeRows({{5, 1, "Common", 180, "0.05", "FreeCash", 20, "0.1"}});
    Tandem::UpgradeMgr::Create();
    // Twenty levels of 0.05 add 1.0, which doubles the chest from 150 to 300.
    Buy(5, 20);  // +100 %
    Tandem::DataMgr* data = Tandem::DataMgr::Instance();
    data->FlyCashRewardMinSeconds = data->FlyCashRewardMaxSeconds = 75;
    TipMgr& mgr = Make();
    EXPECT_DOUBLE_EQ(mgr.tipGift.infoList[1]->GetRewardCount(), 2.0 * 75 * 2);
    EXPECT_DOUBLE_EQ(mgr.tipGift.infoList[0]->GetRewardCount(), 2.0 * 75 * 2 * 0.10000000149011612);
}

// "Gifts bring {0} more gold" used to bring only the chests sooner, so that +100 % showed on
// the item paid less than that: the gold-product share of this factory and of every factory
// is added to every gift's gold, and the chests still come sooner.
TEST_F(TipMgrTest, GoldProductUpgradesAddTheirShareToEveryGift) {
    FixedIncome income;
    income.mPerSec = 2.0;
    Tandem::FactoryMgr::Instance().RegIncome(&income);
    Buy(1, 2);  // +100 % for factory 1
    Buy(2, 1);  // another factory's: not counted
    Buy(3, 1);  // +25 % for every factory
    Tandem::DataMgr* data = Tandem::DataMgr::Instance();
    data->FlyCashRewardMinSeconds = data->FlyCashRewardMaxSeconds = 75;
    TipMgr& mgr = Make();
    // The shares are summed before they are applied: 1 + 1.0 + 0.25 = 2.25, which gives 337.5.
    // Multiplying them one after the other would give 2 * 1.25 = 2.5.
    EXPECT_DOUBLE_EQ(mgr.tipGift.infoList[1]->GetRewardCount(), 2.0 * 75 * 2.25);
    EXPECT_DOUBLE_EQ(mgr.tipGift.infoList[0]->GetRewardCount(),
                     2.0 * 75 * 2.25 * 0.10000000149011612);
}

TEST_F(TipMgrTest, TipsShowTheirRowsPictureFromRefTexturesAndNoneWhenItIsMissing) {
    // Names one picture for each part, and the checks below ask for exactly these three rows.
    IconFolder pictures({"GiftIcon2", "GuideIcon1", "NewsIcon2"});
    TipMgr& mgr = Make();
    EXPECT_EQ(mgr.tipGift.infoList[1]->TipSprite().mPath, "RefTextures/GiftIcon2");
    EXPECT_EQ(mgr.tipGuide.infoList[0]->TipSprite().mPath, "RefTextures/GuideIcon1");
    EXPECT_EQ(mgr.tipNews.infoList[1]->TipSprite().mPath, "RefTextures/NewsIcon2");
    EXPECT_EQ(log->Count("", Platform::LogLevel::Warning), 0);

    // The number grows each time the test runs within one process, as with gtest's repeat option,
    // so the name is new and its report is still due.
    static int round = 0;  // a picture of its own each time: the report is once per process
    const std::string missing = "NotPaintedYet" + std::to_string(++round);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Tandem::TipIcon::Load(missing).Empty());
    const std::string report = "Tip icon RefTextures/" + missing + " is missing";
    EXPECT_EQ(log->Count(report, Platform::LogLevel::Warning), 1) << "reported once";
    EXPECT_TRUE(Tandem::TipIcon::Load("").Empty());
    // A tip without a row behind it has no picture either.
    const Tandem::TipInfo base;
    EXPECT_TRUE(base.TipSprite().Empty());
}

}  // namespace
}  // namespace PylonTest
