/*
 * Starts a launcher with the shop and spin flags in every combination and checks that each flag
 * brings its own table and manager and nothing of the other feature. Boot leaves the wanted flags
 * on the launcher, whose start-up hooks pass them on, count the queued table routines and register
 * an income. The shipped tables then fill both windows, while a root without tables gives logged
 * errors and empty managers but still lets start-up finish.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "economy/CoinMgr.h"
#include "economy/FactoryMgr.h"
#include "launch/Launch.h"
#include "meta/ads/NoAdMgr.h"
#include "meta/shop/RefShop.h"
#include "meta/shop/ShopMgr.h"
#include "meta/spin/RefSpin.h"
#include "meta/spin/SpinMgr.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "support/FixedProviders.h"
#include "support/GameUiFixture.h"
#include "ui/shop/ShopWindow.h"
#include "ui/spin/SpinWindow.h"

namespace PylonTest {
namespace {

using Tandem::ItemType;
using Tandem::ShopMgr;
using Tandem::SpinMgr;

// A launcher whose spin and shop flags the test sets; it registers an income, as the game
// registers its roster, and notes how many table routines the framework queued before it.
class FlagLaunch : public Tandem::Launch {
public:
    bool mShop = false;
    bool mSpin = false;
    size_t mFrameworkTables = 0;
    FixedIncome mIncome{2.5};

protected:
    // Runs after Boot has set mShop and mSpin but before the table routines are queued, so the
    // flags copied here decide which tables are loaded.
    void OnPreInit() override {
        mEnableShop = mShop;
        mEnableSpin = mSpin;
    }
    // Only the size is read and nothing is added, so the count is the framework's alone: 2 with
    // both flags, 0 with neither.
    void OnProcessRefDatas(std::vector<Platform::Routine>& co_list) override {
        mFrameworkTables = co_list.size();
    }
    void OnInitLogic() override { Tandem::FactoryMgr::Instance().RegIncome(&mIncome); }
};

// Start-up of the real launcher over the shipped tables.
class ShopSpinLaunchTest : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        Platform::Resources::SetRoot(PYLON_ASSETS);
    }
    void TearDown() override {
        Tandem::FactoryMgr::Instance().RegIncome(nullptr);
        GameUiFixture::TearDown();
    }
    FlagLaunch* Boot(bool shop, bool spin) {
        auto* l = Platform::GameObject::Create("Launch")->AddComponent<FlagLaunch>();
        l->mShop = shop;
        l->mSpin = spin;
        for (int i = 0; i < 100 && !l->inited; ++i) Frames(1);
        EXPECT_TRUE(l->inited);
        return l;
    }
};

TEST_F(ShopSpinLaunchTest, WithTheFlagsTheShippedTablesLoadAndBothWindowsFill) {
    FlagLaunch* l = Boot(true, true);
    EXPECT_EQ(l->mFrameworkTables, 2u);
    EXPECT_EQ(log->Count("Failed Load_RefData"), 0);
    EXPECT_EQ(log->Count("", Platform::LogLevel::Error), 0);

    SpinMgr* spin = SpinMgr::Instance();
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->infoList.size(), 8u);
    EXPECT_EQ(spin->totalProbability, 100);
    ShopMgr* shop = ShopMgr::Instance();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->GetTypeList(ItemType::TimeWarp).size(), 4u);
    EXPECT_EQ(shop->GetTypeList(ItemType::Boost).size(), 3u);

    // The wheel has a segment for every prize of the table.
    Mgr().OpenWindow<Tandem::SpinWindow>();
    Tandem::SpinWindow* wheel = Tandem::SpinWindow::Instance();
    ASSERT_NE(wheel, nullptr);
    // The sizes must match before the loop below means anything: an empty viewList would pass it
    // without a single check.
    ASSERT_EQ(wheel->viewList.size(), spin->infoList.size());
    for (const Tandem::SpinView& view : wheel->viewList) EXPECT_NE(view.spinInfo, nullptr);
    Mgr().CloseWindow<Tandem::SpinWindow>();

    Mgr().OpenWindow<Tandem::ShopWindow>();
    Tandem::ShopWindow* win = Tandem::ShopWindow::Instance();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->timeWarpGroup->viewList.size(), 4u);
    EXPECT_EQ(win->boostGroup->viewList.size(), 4u);  // three boosts and the ad-free day
    EXPECT_EQ(log->Count("", Platform::LogLevel::Error), 0);
}

TEST_F(ShopSpinLaunchTest, EachFlagBringsOnlyItsOwnTableAndManager) {
    struct Case {
        bool shop, spin;
    };
    for (const Case c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(::testing::Message() << "shop " << c.shop << " spin " << c.spin);
        // Caches and managers are static and outlive a launcher. Left alone, the shop table of the
        // first case would still be there in the second, which expects it empty.
        Tandem::RefSpin::cacheMap.Clear();
        Tandem::RefShop::cacheMap.Clear();
        SpinMgr::DestroyInstance();
        ShopMgr::DestroyInstance();
        log->Clear();
        FlagLaunch* l = Boot(c.shop, c.spin);
        EXPECT_EQ(l->mFrameworkTables, (c.shop ? 1u : 0u) + (c.spin ? 1u : 0u));
        EXPECT_EQ(Tandem::RefShop::cacheMap.Empty(), !c.shop);
        EXPECT_EQ(Tandem::RefSpin::cacheMap.Empty(), !c.spin);
        EXPECT_EQ(ShopMgr::Instance() != nullptr, c.shop);
        EXPECT_EQ(SpinMgr::Instance() != nullptr, c.spin);
        // The count goes back to the Clear before Boot, so exactly one message for an absent
        // manager is the lookup just above, and start-up made none of its own. Those lookups must
        // therefore stay ahead of these counts.
        EXPECT_EQ(log->Count("Tandem::ShopMgr has not InitInstance!"), c.shop ? 0 : 1);
        EXPECT_EQ(log->Count("Tandem::SpinMgr has not InitInstance!"), c.spin ? 0 : 1);
        // The launcher and its windows are removed here so that the next case does not boot beside
        // them.
        Platform::Scene::Active().Clear();
        Tandem::WindowMgr::Instance().Clear();
    }
}

TEST_F(ShopSpinLaunchTest, MissingTablesLeaveEmptyManagersAndStartUpGoesOn) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / ("pylon-no-tables-" + std::to_string(getpid()));
    std::filesystem::create_directories(empty);
    // Replaces the root chosen in SetUp, and has to come before Boot, which loads the tables.
    Platform::Resources::SetRoot(empty);
    Boot(true, true);
    EXPECT_EQ(log->Count("Failed Load_RefData from refdata/shop", Platform::LogLevel::Error), 1);
    EXPECT_EQ(log->Count("Failed Load_RefData from refdata/spin", Platform::LogLevel::Error), 1);
    ASSERT_NE(SpinMgr::Instance(), nullptr);
    // Without prizes there is nothing to draw, yet the call must still return; its 0 points at no
    // entry here.
    EXPECT_EQ(SpinMgr::Instance()->GetSpinIndex(), 0);
    ASSERT_NE(ShopMgr::Instance(), nullptr);
    EXPECT_TRUE(ShopMgr::Instance()->GetTypeList(ItemType::TimeWarp).empty());
    std::filesystem::remove_all(empty);
}

}  // namespace
}  // namespace PylonTest
