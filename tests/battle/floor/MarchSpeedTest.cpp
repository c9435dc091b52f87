#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/units/Enemy.h"
#include "economy/FactoryMgr.h"
#include "economy/RefUpgrade.h"
#include "economy/UpgradeMgr.h"
#include "platform/Prefs.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "support/FightWorld.h"
#include "support/FixedProviders.h"
#include "tables/D2TableMgr.h"

namespace {

using Platform::Vector3;
using Pylon::Agent;
using Pylon::Enemy;
using Pylon::Hero;
using Tandem::GameSubStatus;

constexpr int kSwiftBoots = 1;  // "Heroes march {0} faster", 5 % a level in the shipped table

// "Heroes march {0} faster" in a real fight: the shipped upgrade table, the Swift Boots bought
// to a level before the floor is built, one hero against the level's first enemy on the real
// floor under real physics.
class MarchSpeedTest : public PylonTest::FightWorld {
protected:
    void TearDown() override {
        Tandem::FactoryMgr::Instance().RegFactory(nullptr);
        Tandem::RefUpgrade::cacheMap.Clear();
        FightWorld::TearDown();
    }

    // Upgrades on with the Swift Boots at `level`; then the floor of level 1 with one hero of
    // level 20, far from its one enemy; both too strong to fall.
    void StartWithBoots(int level) {
        const std::string text =
            PylonTest::ReadFile(std::string(PYLON_ASSETS) + "/refdata/upgrade.txt");
        ASSERT_FALSE(text.empty());
        Tandem::RefUpgrade::cacheMap.Clear();
        Tandem::D2TableMgr::LoadByTable(Tandem::RefUpgrade::cacheMap,
                                        Tandem::D2TableMgr::LoadTableByText("upgrade", text, 2, 3));
        Tandem::FactoryMgr::Instance().RegFactory(&mFactory);
        Platform::Prefs::SetInt("UpgradeLv_" + std::to_string(kSwiftBoots), level);
        Tandem::UpgradeMgr::Create();
        Start(1, {{1, 20, 3}});
        while (floor()->mEnemies.size() > 1) floor()->mEnemies.back()->ClearData();
        hero = HeroUnit(1);
        ASSERT_NE(hero, nullptr);
        enemy = floor()->mEnemies.front().Get();
        ASSERT_NE(enemy, nullptr);
        hero->mCurHP = hero->mMaxHP = 1000000;
        enemy->mCurHP = enemy->mMaxHP = 1000000;
        hero->transform().SetPosition(hero->transform().Position() + Vector3(0, 0, -6));
    }
    static float Speed(const Agent& unit) {
        const Vector3 v = unit.mRigidBody->Velocity();
        return std::sqrt(v.x * v.x + v.z * v.z);
    }
    static float Distance(const Agent& a, const Agent& b) {
        const Vector3 d = a.transform().Position() - b.transform().Position();
        return std::sqrt(d.x * d.x + d.z * d.z);
    }

    PylonTest::FixedFactory mFactory;
    Hero* hero = nullptr;
    Enemy* enemy = nullptr;
};

struct MarchCase {
    int level;         // Swift Boots level bought
    float heroFactor;  // the hero's speed over the plain speed
};

class MarchSpeedCaseTest : public MarchSpeedTest,
                           public ::testing::WithParamInterface<MarchCase> {};

// Each level of the boots adds 5 % to the heroes' speed and nothing to the enemies': the hero
// covers more ground in the same frames and meets its enemy as soon as the two speeds added up
// allow, which without the boots' effect would take a good quarter longer or more.
TEST_P(MarchSpeedCaseTest, SwiftBootsMakeHeroesReachTheirEnemySooner) {
    const MarchCase c = GetParam();
    StartWithBoots(c.level);
    if (HasFatalFailure()) return;
    EXPECT_FLOAT_EQ(hero->mMarchMul, c.heroFactor);
    const float reach = hero->ContactRadius() + enemy->ContactRadius() + Agent::kContactSlack;
    const float gap = Distance(*hero, *enemy) - reach;
    ASSERT_GT(gap, 4.f);
    const Vector3 heroFrom = hero->transform().Position();
    data->ChangeStatus(GameSubStatus::Running);
    constexpr int kFrames = 20;
    Frames(kFrames);
    EXPECT_NEAR(Speed(*hero), Agent::mAgentSpeed * c.heroFactor, 0.05f);
    EXPECT_NEAR(Speed(*enemy), Agent::mAgentSpeed, 0.05f) << "enemies march as before";
    const Vector3 moved = hero->transform().Position() - heroFrom;
    EXPECT_NEAR(std::sqrt(moved.x * moved.x + moved.z * moved.z),
                Agent::mAgentSpeed * c.heroFactor * kFrames * kFrame, 0.05f * c.heroFactor);

    float contact = kFrames * kFrame;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (hero->Touches(*enemy)) return true;
            contact += kFrame;
            return false;
        },
        30.f));
    const float expected = gap / (Agent::mAgentSpeed * (c.heroFactor + 1));
    EXPECT_NEAR(contact, expected, 0.1f * expected) << "met after " << contact << " s";
}

INSTANTIATE_TEST_SUITE_P(SwiftBootsLevels, MarchSpeedCaseTest,
                         ::testing::Values(MarchCase{0, 1.f}, MarchCase{10, 1.5f},
                                           MarchCase{20, 2.f}),
                         [](const ::testing::TestParamInfo<MarchCase>& param) {
                             return "Level" + std::to_string(param.param.level);
                         });

}  // namespace
