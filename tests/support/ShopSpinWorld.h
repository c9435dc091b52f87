#pragma once

#include <string>

#include "core/Toast.h"
#include "economy/FactoryMgr.h"
#include "meta/shop/RefShop.h"
#include "meta/shop/ShopMgr.h"
#include "meta/spin/RefSpin.h"
#include "meta/spin/SpinMgr.h"
#include "support/EconomyWorld.h"
#include "support/FixedProviders.h"
#include "tables/D2TableMgr.h"

namespace PylonTest {

// The economy over a real store (EconomyWorld) with an income provider of 2.5 coins a second,
// spin and shop tables filled from texts, and the toasts recorded.
class ShopSpinWorld : public EconomyWorld {
protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        Tandem::FactoryMgr::Instance().RegIncome(&mIncome);
        Tandem::Toast::SetHandler([this](const std::string& text) { toasts.push_back(text); });
    }
    void TearDown() override {
        Tandem::FactoryMgr::Instance().RegIncome(nullptr);
        EconomyWorld::TearDown();
    }

    // Rows "Index RewardType Value Probability", one per line after the header.
    static void LoadSpin(const std::string& rows) {
        Tandem::RefSpin::cacheMap.Clear();
        Tandem::D2TableMgr::LoadByTable(
            Tandem::RefSpin::cacheMap,
            Tandem::D2TableMgr::LoadTableByText(
                "spin", "prizes\nIndex\tRewardType\tValue\tProbability\n" + rows, 2, 3));
    }
    // Rows "ItemId ItemType Param Value Desc".
    static void LoadShop(const std::string& rows) {
        Tandem::RefShop::cacheMap.Clear();
        Tandem::D2TableMgr::LoadByTable(
            Tandem::RefShop::cacheMap,
            Tandem::D2TableMgr::LoadTableByText(
                "shop", "items\nItemId\tItemType\tParam\tValue\tDesc\n" + rows, 2, 3));
    }

    static void SetDiamonds(double diamonds) { Data()->AddDiamond(diamonds - Data()->mDiamond()); }

    FixedIncome mIncome{2.5};
    std::vector<std::string> toasts;
};

}  // namespace PylonTest
