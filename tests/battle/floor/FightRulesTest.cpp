#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/floor/GameViewMgr.h"
#include "battle/units/AnimationPlayer.h"
#include "battle/units/Enemy.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "support/FightWorld.h"

namespace {

using Platform::Vector3;
using Pylon::Agent;
using Pylon::AgentState;
using Pylon::Enemy;
using Pylon::Hero;
using Tandem::GameSubStatus;

// The rules that keep a fight moving and ending, on the real floor under real physics.
class FightRulesTest : public PylonTest::FightWorld {
protected:
    int Ends(GameSubStatus kind) const {
        return static_cast<int>(
            std::count_if(statuses.begin(), statuses.end(),
                          [kind](const StatusAt& s) { return s.status == kind; }));
    }
    // One hero of level 20 and the first enemy of level 1, both far too strong to fall.
    void OneOnOne(Hero*& hero, Enemy*& enemy) {
        Start(1, {{1, 20, 3}});
        while (floor()->mEnemies.size() > 1) floor()->mEnemies.back()->ClearData();
        hero = HeroUnit(1);
        enemy = floor()->mEnemies.front().Get();
        hero->mCurHP = hero->mMaxHP = 1000000;
        enemy->mCurHP = enemy->mMaxHP = 1000000;
    }
    static float Speed(const Agent& unit) {
        const Vector3 v = unit.mRigidBody->Velocity();
        return std::sqrt(v.x * v.x + v.z * v.z);
    }
};

// Hits used to come only from a contact's beginning: units pressed together struck once and
// then never again. Held in contact, both go on striking at their attack rate.
TEST_F(FightRulesTest, UnitsHeldInContactKeepStrikingAtTheirAttackRate) {
    Hero* hero = nullptr;
    Enemy* enemy = nullptr;
    OneOnOne(hero, enemy);
    data->ChangeStatus(GameSubStatus::Running);
    ASSERT_TRUE(RunUntil([&] { return enemy->mCurHP < enemy->mMaxHP; }, 30.f));
    const int enemyHP = enemy->mCurHP;
    const int heroHP = hero->mCurHP;
    // Ten seconds pressed together: every frame back into touch, standing still.
    const float seconds = 10.f;
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
        const Vector3 at = hero->transform().Position();
        enemy->transform().SetPosition(Vector3(at.x, at.y, at.z + 0.8f));
        hero->mRigidBody->SetVelocity(Vector3::Zero());
        enemy->mRigidBody->SetVelocity(Vector3::Zero());
        Frames(1);
    }
    const int heroHits = (enemyHP - enemy->mCurHP) / hero->mAttack;
    const int enemyHits = (heroHP - hero->mCurHP) / enemy->mAttack;
    const int expected = static_cast<int>(seconds / Agent::kAttackInterval);
    EXPECT_GE(heroHits, expected - 1);
    EXPECT_LE(heroHits, expected + 1);
    EXPECT_GE(enemyHits, expected - 1);
    EXPECT_LE(enemyHits, expected + 1);
    EXPECT_EQ(roster->mTotalAttack % hero->mAttack, 0);
    EXPECT_GE(roster->mTotalAttack, static_cast<int64_t>(heroHits) * hero->mAttack);
}

// Units that never reach each other again used to hold the fight open for ever.
TEST_F(FightRulesTest, AFightPastItsTimeLimitIsLostOnce) {
    Hero* hero = nullptr;
    Enemy* enemy = nullptr;
    OneOnOne(hero, enemy);
    floor()->mFightTimeLimit = 5.f;
    data->ChangeStatus(GameSubStatus::Running);
    hero->SetTarget(nullptr);  // nobody steers: they stand apart
    enemy->SetTarget(nullptr);
    hero->mRigidBody->SetVelocity(Vector3::Zero());
    enemy->mRigidBody->SetVelocity(Vector3::Zero());
    ASSERT_TRUE(RunUntil([&] { return Ends(GameSubStatus::EndFail) > 0; }, 6.f));
    EXPECT_NEAR(floor()->FightClock(), 5.f, 0.03f);
    EXPECT_TRUE(log->Contains("Fight time limit 5s reached with 1 heroes and 1 enemies alive"));
    EXPECT_FALSE(floor()->IsFighting());
    Frames(400);
    EXPECT_EQ(Ends(GameSubStatus::EndFail), 1);
    EXPECT_EQ(Ends(GameSubStatus::EndSuccess), 0);
    EXPECT_EQ(roster->mMainLV(), 1);
}

// The won end waits a second; a floor torn down in that second (the fight closed another way)
// takes the waiting end with it, so it cannot fire on the next floor and pay again.
TEST_F(FightRulesTest, AScheduledWinDiesWithItsFloor) {
    Start(1, {{1, 20, 3}});
    data->ChangeStatus(GameSubStatus::Running);
    ASSERT_TRUE(RunUntil([&] { return floor()->mIsEnemyAllDead(); }, 30.f));
    data->ChangeStatus(GameSubStatus::Ready);  // a new floor for the same level
    Frames(150);
    EXPECT_EQ(Ends(GameSubStatus::EndSuccess), 0);
    EXPECT_EQ(roster->mMainLV(), 1);
    EXPECT_FALSE(log->Contains("UpMainLevel"));
}

// The win effect plays when a fight ends and is gone once the next floor stands.
TEST_F(FightRulesTest, TheWinEffectIsGoneOnTheNextFloor) {
    Start(1, {{1, 20, 3}});
    data->ChangeStatus(GameSubStatus::Running);
    ASSERT_TRUE(RunUntil([&] { return Ends(GameSubStatus::EndSuccess) > 0; }, 30.f));
    Pylon::AnimationPlayer* fx = floor()->mWinEffect.Get();
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->gameObject().ActiveSelf());
    data->ChangeStatus(GameSubStatus::Ready);
    Frames(10);
    ASSERT_NE(floor(), nullptr);
    ASSERT_NE(floor()->mWinEffect.Get(), nullptr);
    EXPECT_FALSE(floor()->mWinEffect->gameObject().ActiveSelf());
    EXPECT_FALSE(fx->gameObject().ActiveSelf());  // the old floor's, back in the pool
}

// While the speed boost runs, units move at Boost_Mul times their speed and the fight clock
// runs as fast; taps on the floor add a little that decays.
TEST_F(FightRulesTest, TheBoostAndTapsSpeedUpTheFight) {
    Hero* hero = nullptr;
    Enemy* enemy = nullptr;
    OneOnOne(hero, enemy);
    hero->transform().SetPosition(hero->transform().Position() + Vector3(0, 0, -6));
    data->ChangeStatus(GameSubStatus::Running);
    Frames(30);
    EXPECT_NEAR(Speed(*hero), Agent::mAgentSpeed, 0.05f);
    const float clock = floor()->FightClock();
    data->OpenBoost();
    Frames(30);
    EXPECT_NEAR(Speed(*hero), Agent::mAgentSpeed * Tandem::DataMgr::Boost_Mul, 0.05f);
    EXPECT_NEAR(floor()->FightClock() - clock, 30 * kFrame * Tandem::DataMgr::Boost_Mul,
                2 * Platform::Time::FixedDeltaTime() * Tandem::DataMgr::Boost_Mul);

    // The launcher ticks the data manager; here the test does.
    auto tick = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            data->UpdateTouchSpeed(kFrame);
            Frames(1);
        }
    };
    data->BoostOpen = false;
    data->AddTouchAcc();
    tick(8);
    EXPECT_GT(data->BattleSpeedMul(), 1.2f);
    EXPECT_LE(data->BattleSpeedMul(), data->Touch_MaxSpeed);
    for (int i = 0; i < 8; ++i) {  // steady tapping holds the units faster
        data->AddTouchAcc();
        tick(5);
    }
    EXPECT_GT(Speed(*hero), Agent::mAgentSpeed * 1.3f);
    tick(60);
    EXPECT_FLOAT_EQ(data->BattleSpeedMul(), 1.f);
}

}  // namespace
