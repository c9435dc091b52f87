/*
 * Checks the prize wheel: rows of index, kind, value and weight are loaded, the manager sums the
 * weights, and a draw value picks the row whose share of that sum holds it. Drawing gives back the
 * row's index, the index leads to a prize entry, and the entry pays coins or diamonds into the
 * account. As with the shop, the table has to be loaded before the manager is created. An index of
 * 0 means that nothing was drawn.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "economy/Util.h"
#include "platform/Random.h"
#include "support/ShopSpinWorld.h"

namespace PylonTest {
namespace {

using Tandem::RewardType;
using Tandem::SpinInfo;
using Tandem::SpinMgr;

using SpinMgrTest = ShopSpinWorld;

// Every draw value from 1 to the total lands on the row whose share of the running sum holds
// it, so each row is drawn exactly as often as its weight.
TEST_F(SpinMgrTest, EveryDrawValueLandsOnTheRowItsWeightCovers) {
    // The length of expected is also the total weight, because it holds one entry for each draw
    // value.
    struct Case {
        const char* name;
        std::string rows;
        std::vector<int> expected;  // index drawn for r = 1, 2, ...
    };
    // In the zero-weight case the running sums are 2, 2 and 3: draws 1 and 2 land on row 7, row 3
    // adds nothing to reach, and draw 3 lands on row 9.
    const Case cases[] = {
        {"weights 1 and 3", "1\tCoin\t10\t1\n2\tCoin\t20\t3\n", {1, 2, 2, 2}},
        {"zero weight is never drawn",
         "7\tCoin\t10\t2\n3\tDiamond\t5\t0\n9\tCoin\t1\t1\n",
         {7, 7, 9}},
        {"table order, not key order", "9\tCoin\t1\t1\n4\tCoin\t1\t2\n", {9, 4, 4}},
        {"a single prize", "5\tDiamond\t3\t4\n", {5, 5, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadSpin(c.rows);
        SpinMgr& spin = SpinMgr::Create();
        // Must hold before the loop, which takes its upper bound from the total.
        ASSERT_EQ(spin.totalProbability, static_cast<int>(c.expected.size()));
        std::vector<int> drawn;
        for (int r = 1; r <= spin.totalProbability; ++r) drawn.push_back(spin.GetSpinIndex(r));
        EXPECT_EQ(drawn, c.expected);
        // Outside [1, total] no row is reached.
        EXPECT_EQ(spin.GetSpinIndex(0), 0);
        EXPECT_EQ(spin.GetSpinIndex(spin.totalProbability + 1), 0);
    }
}

TEST_F(SpinMgrTest, TheRandomDrawUsesBothEndsOfTheRange) {
    LoadSpin("1\tCoin\t10\t1\n2\tCoin\t20\t3\n3\tDiamond\t5\t1\n");
    SpinMgr& spin = SpinMgr::Create();
    std::map<int, int> seen;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        // Seeding twice with the same value makes both calls start from the same random state. The
        // draw without an argument must therefore consume the same number as RangeWithMax over 1
        // to the total, both ends included.
        Platform::Random::InitState(seed);
        const int r = Tandem::Util::RangeWithMax(1, spin.totalProbability);
        Platform::Random::InitState(seed);
        const int index = spin.GetSpinIndex();
        EXPECT_EQ(index, spin.GetSpinIndex(r)) << "seed " << seed;
        ++seen[index];
    }
    // The first and the last row carry weight 1 each: both ends of the range come up.
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[3], 0);
    // Weights 1, 3 and 1 add up to 5, so 400 draws give about 80, 240 and 80. The seeds are fixed,
    // so the counts repeat from run to run.
    EXPECT_GT(seen[2], seen[1]);
    // Asks with count() because seen[0] would itself insert the key.
    EXPECT_EQ(seen.count(0), 0u);
}

TEST_F(SpinMgrTest, EmptyOrWeightlessWheelsDrawNothing) {
    LoadSpin("");
    SpinMgr& empty = SpinMgr::Create();
    EXPECT_TRUE(empty.infoList.empty());
    EXPECT_EQ(empty.GetSpinIndex(), 0);
    // Has to be counted before the next wheel is loaded, whose error message also contains this
    // text.
    EXPECT_EQ(log->Count("no prize", Platform::LogLevel::Error), 0);

    LoadSpin("1\tCoin\t10\t0\n2\tCoin\t20\t0\n");
    SpinMgr& weightless = SpinMgr::Create();
    // Rows of weight 0 stay in the list and can be looked up; they just cannot be drawn.
    EXPECT_EQ(weightless.infoList.size(), 2u);
    EXPECT_EQ(weightless.GetSpinIndex(), 0);
    EXPECT_EQ(log->Count("SpinMgr: no prize of the wheel has a weight", Platform::LogLevel::Error),
              1);
}

TEST_F(SpinMgrTest, RowsThatWouldBreakTheDrawAreLeftOut) {
    // Row 1 has a negative weight, row 2 a negative value and row 4 an unknown kind. Row 3 alone
    // remains, so the total is its weight of 2.
    LoadSpin("1\tCoin\t10\t-5\n2\tCoin\t-20\t3\n3\tDiamond\t5\t2\n4\tSpoon\t1\t1\n");
    SpinMgr& spin = SpinMgr::Create();
    ASSERT_EQ(spin.infoList.size(), 1u);
    EXPECT_EQ(spin.infoList[0].refSpin->Index, 3);
    EXPECT_EQ(spin.totalProbability, 2);
    // Two and not three: the Spoon row fails while the table is read and never reaches the
    // manager.
    EXPECT_EQ(log->Count("SpinMgr skips prize", Platform::LogLevel::Error), 2);
    EXPECT_FALSE(Tandem::RefSpin::cacheMap.Contains(4));  // an unknown kind fails its row
}

TEST_F(SpinMgrTest, LookupsFindTheEntryOrNothing) {
    LoadSpin("4\tCoin\t10\t1\n8\tDiamond\t5\t3\n");
    SpinMgr& spin = SpinMgr::Create();
    ASSERT_NE(spin.GetSpinInfo(8), nullptr);
    EXPECT_EQ(spin.GetSpinInfo(8)->refSpin->Reward, RewardType::Diamond);
    EXPECT_EQ(spin.GetSpinInfo(5), nullptr);

    ASSERT_NE(Tandem::RefSpin::GetRef(4), nullptr);
    EXPECT_EQ(Tandem::RefSpin::GetRef(4)->Value, 10);
    EXPECT_EQ(Tandem::RefSpin::GetRef(6), nullptr);
    EXPECT_EQ(log->Count("error RefSpin key:6", Platform::LogLevel::Error), 1);
}

// Each prize kind paid once, on an account of 100 coins and 10 diamonds, at 2.5 coins/s.
TEST_F(SpinMgrTest, EachPrizeKindPaysOnce) {
    struct Case {
        const char* row;
        double value;  // GetRewardValue
        double coins;  // balance after GetReward
        double diamonds;
    };
    // The Item row's value of 9 is not what GetRewardValue reports, which is 1. DynamicCoin
    // reports its plain 40, without the income factor that turns Coin's 60 into 150.
    const Case cases[] = {
        {"1\tCoin\t60\t1\n", 150, 250, 10},  // 60 s of income
        {"1\tDiamond\t7\t1\n", 7, 100, 17},
        {"1\tItem\t9\t1\n", 1, 100, 10},           // items pay nothing here
        {"1\tDynamicCoin\t40\t1\n", 40, 100, 10},  // nor do dynamic coins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        LoadSpin(c.row);
        SpinMgr& spin = SpinMgr::Create();
        // Both balances are set again for each case, so one payout cannot leak into the next.
        Coins()->mCoinBean().ForceSetCoin(100);
        SetDiamonds(10);
        const SpinInfo* prize = spin.GetSpinInfo(1);
        ASSERT_NE(prize, nullptr);
        EXPECT_DOUBLE_EQ(prize->GetRewardValue(), c.value);
        prize->GetReward();
        EXPECT_DOUBLE_EQ(Coins()->mCoin(), c.coins);
        EXPECT_DOUBLE_EQ(Data()->mDiamond(), c.diamonds);
    }
}

TEST_F(SpinMgrTest, CoinPrizesFollowTheIncomeOfTheMoment) {
    LoadSpin("1\tCoin\t300\t1\n");
    SpinMgr& spin = SpinMgr::Create();
    Coins()->mCoinBean().ForceSetCoin(0);
    // Changed after the wheel was built: 300 s at 4 coins/s give 1200, while an income captured at
    // creation would give 300 * 2.5 = 750.
    mIncome.mPerSec = 4;
    spin.GetSpinInfo(1)->GetReward();
    EXPECT_DOUBLE_EQ(Coins()->mCoin(), 1200);
}

TEST_F(SpinMgrTest, PaidPrizesSurviveARestart) {
    LoadSpin("1\tCoin\t60\t1\n2\tDiamond\t25\t1\n");
    Coins()->mCoinBean().ForceSetCoin(0);
    SetDiamonds(0);
    SpinMgr::Create().GetSpinInfo(1)->GetReward();
    // Takes the existing manager instead of building a second one. The payouts are 60 * 2.5 = 150
    // coins and 25 diamonds.
    SpinMgr::Instance()->GetSpinInfo(2)->GetReward();
    Restart();
    EXPECT_DOUBLE_EQ(Coins()->mCoin(), 150);
    EXPECT_DOUBLE_EQ(Data()->mDiamond(), 25);
}

}  // namespace
}  // namespace PylonTest
