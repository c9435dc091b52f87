#pragma once

#include <string>

#include "core/Toast.h"
#include "economy/FactoryMgr.h"
#include "meta/shop/ShopMgr.h"
#include "meta/spin/SpinMgr.h"
#include "support/EconomyWorld.h"
#include "support/FixedProviders.h"
#include "support/MetaTables.h"

namespace PylonTest {

// The economy over a real store (EconomyWorld) with an income provider of 2.5 coins a second,
// spin and shop tables filled from texts (MetaTables.h), and the toasts recorded.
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

    static void LoadSpin(const std::string& rows) { Meta::LoadSpin(rows); }
    static void LoadShop(const std::string& rows) { Meta::LoadShop(rows); }

    static void SetDiamonds(double diamonds) { Data()->AddDiamond(diamonds - Data()->mDiamond()); }

    FixedIncome mIncome{2.5};
    std::vector<std::string> toasts;
};

}  // namespace PylonTest
