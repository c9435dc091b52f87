/*
 * Checks that the factory manager passes each call on to the provider registered for it, and what
 * it answers without one. Three small stubs return fixed values, and the tests register their
 * addresses with the singleton. A missing provider gives an error line and a neutral value instead
 * of a crash.
 */
#include <gtest/gtest.h>

#include "economy/FactoryMgr.h"
#include "platform/Log.h"

namespace Tandem {
namespace {

struct FixedIncome : IModeIncome {
    double IncomeBasePerSec() const override { return 4.5; }
};

struct OneFactory : IModeFacory {
    int32_t CurFacID() const override { return 2; }
    void UnlockCurWorld() override { ++unlocks; }
    int unlocks = 0;
};

struct BestHero : IModeHero {
    int32_t CurMaxHeroLevel() const override { return 7; }
    std::string CurMaxHeroShowModel() const override { return "Pylon/Hero/HeroShow_07"; }
};

// The singleton holds pointers to providers on a test's stack, so it is destroyed on both sides of
// each test and no stale pointer reaches the next one.
class FactoryMgrTest : public ::testing::Test {
protected:
    void SetUp() override { FactoryMgr::DestroyInstance(); }
    void TearDown() override { FactoryMgr::DestroyInstance(); }
};

TEST_F(FactoryMgrTest, ForwardsToTheRegisteredProviders) {
    FixedIncome income;
    OneFactory factory;
    BestHero hero;
    FactoryMgr& mgr = FactoryMgr::Instance();
    mgr.RegIncome(&income);
    mgr.RegFactory(&factory);
    mgr.RegHero(&hero);
    // Captured from here on, so the empty log speaks for the forwarding calls alone.
    Platform::ScopedCapture log;
    EXPECT_DOUBLE_EQ(mgr.IncomeBasePerSec(), 4.5);
    EXPECT_EQ(mgr.CurFacID(), 2);
    mgr.UnlockCurWorld();
    EXPECT_EQ(factory.unlocks, 1);
    EXPECT_EQ(mgr.CurMaxHeroLevel(), 7);
    EXPECT_EQ(mgr.CurMaxHeroShowModel(), "Pylon/Hero/HeroShow_07");
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(FactoryMgrTest, MissingProvidersLogAndGiveSafeDefaults) {
    FactoryMgr& mgr = FactoryMgr::Instance();
    Platform::ScopedCapture log;
    EXPECT_EQ(mgr.IncomeBasePerSec(), 0.0);
    EXPECT_EQ(mgr.CurFacID(), 0);
    mgr.UnlockCurWorld();
    EXPECT_EQ(mgr.mCoinBean(), nullptr);
    EXPECT_EQ(mgr.CurMaxHeroLevel(), 0);
    EXPECT_EQ(mgr.CurMaxHeroShowModel(), "");
    // One error for each of the six calls above, including the coin bean.
    EXPECT_EQ(log->Count("FactoryMgr has no", Platform::LogLevel::Error), 6);
    EXPECT_TRUE(log->Contains("FactoryMgr has no IModeIncome registered for IncomeBasePerSec"));
}

TEST_F(FactoryMgrTest, RegisteringNullUnregisters) {
    FixedIncome income;
    FactoryMgr& mgr = FactoryMgr::Instance();
    mgr.RegIncome(&income);
    // Null takes the provider away again, which lets an owner withdraw before its object dies.
    mgr.RegIncome(nullptr);
    Platform::ScopedCapture log;
    EXPECT_EQ(mgr.IncomeBasePerSec(), 0.0);
    EXPECT_EQ(log->Count("FactoryMgr has no IModeIncome"), 1);
}

}  // namespace
}  // namespace Tandem
