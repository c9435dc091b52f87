#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "economy/FactoryMgr.h"
#include "economy/IncomeLine.h"
#include "economy/RefUpgrade.h"
#include "economy/UpgradeMgr.h"
#include "platform/Prefs.h"
#include "support/EconomyWorld.h"
#include "support/FixedProviders.h"
#include "support/UpgradeTables.h"

namespace PylonTest {
namespace {

using Tandem::IncomeLine;

struct TextCase {
    double perSec;
    double bonus;
    bool collecting;
    const char* text;
};

// The rate keeps three significant digits, so that a whole-up rounding never shows more than
// is paid (1.1 a second is not "2"); the bonus reads as the upgrade items read their profit.
TEST(IncomeLineTest, TheTextShowsTheRateAndTheUpgradesShare) {
    const TextCase cases[] = {
        {1.1, 0, false, "Income 1.1/s"},
        {1.1, 0, true, "AUTO +1.1/s"},
        {1.65, 0.5, false, "Income 1.65/s +50%"},
        {1.65, 0.5, true, "AUTO +1.65/s +50%"},
        {2.0, 0, false, "Income 2/s"},
        {36.24, 0.05, false, "Income 36.2/s +5%"},
        {542.4, 2.0, false, "Income 542/s +200%"},
        {999.4, 0, false, "Income 999/s"},
        {12345, 0.4, false, "Income 12.3K/s +40%"},
        {0, 0, false, "Income 0/s"},
        {-3, 0, false, "Income 0/s"},                    // never a negative income
        {1.1, 0.99999995, false, "Income 1.1/s +100%"},  // a single-precision sum of 0.05s
        {1.1, 0.004, false, "Income 1.1/s"},             // below half a percent: none shown
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(IncomeLine::Text({c.perSec, c.bonus}, c.collecting), c.text)
            << c.perSec << " " << c.bonus;
    }
}

// The figures come from the registered income provider and the income upgrades of the
// current factory; before the providers are registered the line shows nothing made up.
class IncomeLineWorld : public EconomyWorld {
protected:
    void TearDown() override {
        Tandem::FactoryMgr::Instance().RegIncome(nullptr);
        Tandem::FactoryMgr::Instance().RegFactory(nullptr);
        Tandem::RefUpgrade::cacheMap.Clear();
        EconomyWorld::TearDown();
    }
    FixedIncome mIncome{3.3};
    FixedFactory mFactory;
};

TEST_F(IncomeLineWorld, FiguresFollowTheProviderAndTheIncomeUpgrades) {
    // Nothing registered: no income, no bonus, and no error for the missing providers.
    log->Clear();
    IncomeLine::Figures none = IncomeLine::Now();
    EXPECT_EQ(none.mPerSec, 0);
    EXPECT_EQ(none.mBonus, 0);
    EXPECT_EQ(log->Count("FactoryMgr has no"), 0);

    Tandem::FactoryMgr::Instance().RegIncome(&mIncome);
    EXPECT_EQ(IncomeLine::Now().mPerSec, 3.3);
    EXPECT_EQ(IncomeLine::Now().mBonus, 0) << "upgrades off";

    // A common item of this factory, one of another factory, and an epic one for all.
    LoadUpgradeRows({{1, 1, "Common", 10, "0.05", "Revenue", 20, "0.1"},
                     {2, 2, "Common", 10, "0.5", "Revenue", 20, "0.1"},
                     {3, 0, "Epic", 10, "0.1", "Revenue", 10, "1"},
                     {4, 1, "Common", 10, "0.04", "ProductPrice", 20, "0.1"}});
    Platform::Prefs::SetInt("UpgradeLv_1", 8);
    Platform::Prefs::SetInt("UpgradeLv_2", 20);
    Platform::Prefs::SetInt("UpgradeLv_3", 0);
    Platform::Prefs::SetInt("UpgradeLv_4", 20);
    Tandem::UpgradeMgr& upgrades = Tandem::UpgradeMgr::Create();
    EXPECT_EQ(IncomeLine::Now().mBonus, 0) << "no factory registered yet";

    Tandem::FactoryMgr::Instance().RegFactory(&mFactory);
    EXPECT_EQ(IncomeLine::Now().mBonus, 0.4);
    upgrades.GetInfo(3)->Upgrade(true);
    upgrades.GetInfo(3)->Upgrade(true);
    EXPECT_EQ(IncomeLine::Now().mBonus, 0.6);
    EXPECT_EQ(IncomeLine::Text(IncomeLine::Now(), false), "Income 3.3/s +60%");
}

}  // namespace
}  // namespace PylonTest
