/*
 * Sets the launcher's feature flags, runs the game's logic set-up on it and reads the factory
 * registry back to see whether the roster was registered as the provider. The cases come from a
 * parameter table, so one test body serves them all. A separate roster test checks that unlocking
 * a next world changes nothing but the log.
 */
#include <gtest/gtest.h>

#include "battle/GameLaunch.h"
#include "battle/GameSetup.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "support/RosterFixture.h"

namespace Pylon {
namespace {

// Which features make the game's logic set-up register the roster as the factory provider.
struct ProviderCase {
    const char* name;
    bool upgrade, tip, achievement, fly;
    bool registered;
};

class FactoryProviderTest : public Tables::RosterTest,
                            public ::testing::WithParamInterface<ProviderCase> {
protected:
    void SetUp() override {
        RosterTest::SetUp();
        mLaunch = Platform::GameObject::Create("GameLaunch")->AddComponent<GameLaunch>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use mLaunch
        // without checking it.
        ASSERT_NE(mLaunch, nullptr);
    }
    GameLaunch* mLaunch = nullptr;
};

TEST_P(FactoryProviderTest, RegisteredExactlyWhenAFeatureReadsTheFactory) {
    const ProviderCase& c = GetParam();
    mLaunch->mEnableUpgrade = c.upgrade;
    mLaunch->mEnableTip = c.tip;
    mLaunch->mEnableAchievement = c.achievement;
    mLaunch->mEnableFly = c.fly;
    // The flags have to be set before this call, which is where the decision to register is made.
    GameSetup::OnInitLogic(*mLaunch);
    Tandem::FactoryMgr& registry = Tandem::FactoryMgr::Instance();
    if (c.registered) {
        EXPECT_EQ(registry.mIModeFacory, FactoryDataMgr::Instance());
        log->Clear();  // only what follows
        EXPECT_EQ(registry.CurFacID(), 1);
        EXPECT_EQ(log->Count("", Platform::LogLevel::Error), 0);
    } else {
        EXPECT_EQ(registry.mIModeFacory, nullptr);
    }
}

// Four of the rows switch on a single flag, so a feature missing from the set-up's condition fails
// under its own name. gtest needs these names to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Flags, FactoryProviderTest,
    ::testing::Values(ProviderCase{"None", false, false, false, false, false},
                      ProviderCase{"Upgrade", true, false, false, false, true},
                      ProviderCase{"Tip", false, true, false, false, true},
                      ProviderCase{"Achievement", false, false, true, false, true},
                      ProviderCase{"Fly", false, false, false, true, true}),
    [](const ::testing::TestParamInfo<ProviderCase>& p) { return std::string(p.param.name); });

using Tables::RosterTest;

TEST_F(RosterTest, TheOneWorldHasNoNextWorldToUnlock) {
    FactoryDataMgr& roster = MakeRoster();
    // Read before the unlock, so the last check holds whatever level a new roster starts at.
    const int32_t level = roster.mMainLV();
    log->Clear();  // only what follows
    roster.UnlockCurWorld();
    EXPECT_EQ(log->Count("there is no next world", Platform::LogLevel::Warning), 1);
    EXPECT_EQ(roster.CurFacID(), 1);
    EXPECT_EQ(roster.mMainLV(), level);
}

}  // namespace
}  // namespace Pylon
