/*
 * Loads the upgrade table from the game's assets and checks its rows against what the upgrade code
 * expects of them. The fixture reads it again for each test into the static RefUpgrade::cacheMap,
 * and the tests then walk the rows. These are checks on data, so a failure can come from an edited
 * table with no change in code.
 */
#include <gtest/gtest.h>

#include <set>

#include "economy/RefUpgrade.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "tables/BaseRefDataMgr.h"
#include "tables/D2TableMgr.h"

namespace PylonTest {
namespace {

using Tandem::ProfitType;
using Tandem::RefUpgrade;
using Tandem::UpgradeType;

// The upgrade table the game ships, read through the loader's default path.
class ShippedUpgradeTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Resources::SetRoot(PYLON_ASSETS);
        // The map is static, so rows left by another test would otherwise be checked along with
        // the real ones.
        RefUpgrade::cacheMap.Clear();
        Tandem::BaseRefDataMgr::Load_RefData(
            Tandem::BaseRefDataMgr::DefaultPath<RefUpgrade>(),
            [](const Platform::TextAsset* asset) {
                Tandem::D2TableMgr::LoadByTable(RefUpgrade::cacheMap,
                                                Tandem::D2TableMgr::LoadTable(asset, 2, 3));
            });
    }
    void TearDown() override {
        RefUpgrade::cacheMap.Clear();
        // The resource root is shared too, so it is reset for the tests that follow.
        Platform::Resources::SetRoot({});
    }

    // Built before SetUp runs, so it also catches what is logged during loading.
    Platform::ScopedCapture log;
};

TEST_F(ShippedUpgradeTableTest, LoadsCleanlyFromRefdataUpgrade) {
    EXPECT_EQ(Tandem::BaseRefDataMgr::DefaultPath<RefUpgrade>(), "refdata/upgrade");
    EXPECT_EQ(log->Count("", Platform::LogLevel::Error), 0);
    EXPECT_EQ(log->Count("", Platform::LogLevel::Warning), 0);
    EXPECT_GE(RefUpgrade::cacheMap.Size(), 8u);
}

TEST_F(ShippedUpgradeTableTest, HasCommonItemsForFactoryOneEpicItemsAndEveryProfitKind) {
    std::set<ProfitType> kinds;
    int commons = 0, epics = 0;
    for (const auto& [index, row] : RefUpgrade::cacheMap) {
        kinds.insert(row.mProfitType);
        EXPECT_GT(row.Max, 0) << index;
        EXPECT_GT(row.BaseCost, 0) << index;
        EXPECT_GT(row.Profit, 0.f) << index;
        EXPECT_FALSE(row.Name.empty()) << index;
        EXPECT_NE(row.Desc.find("{0}"), std::string::npos) << index;
        if (row.mUpgradeType == UpgradeType::Common) {
            ++commons;
            EXPECT_EQ(row.FactoryID, 1) << "a common item outside factory 1 is never listed";
        } else {
            ++epics;
        }
        // Boost minutes are read for items of every factory only.
        if (row.mProfitType == ProfitType::BoostTime) {
            EXPECT_EQ(row.FactoryID, 0) << index;
        }
    }
    EXPECT_GT(commons, 0);
    EXPECT_GT(epics, 0);
    EXPECT_EQ(kinds.size(), 8u) << "every profit kind is used";
}

TEST_F(ShippedUpgradeTableTest, ResearchDiscountsTogetherStayBelowTheWholePrice) {
    float discount = 0;
    for (const auto& [index, row] : RefUpgrade::cacheMap) {
        if (row.mProfitType == ProfitType::ResearchCost) {
            // Counts an item at its highest level: 0.02 a level with a Max of 5 adds 0.1. Items of
            // all factories are summed, so no single factory can reach a higher total.
            discount += row.Profit * static_cast<float>(row.Max);
        }
    }
    EXPECT_GT(discount, 0.f);
    // Discounts add up, and at 100 % or more a price becomes zero. Staying under one half keeps
    // common upgrades from ever being free through research.
    EXPECT_LT(discount, 0.5f);
}

}  // namespace
}  // namespace PylonTest
