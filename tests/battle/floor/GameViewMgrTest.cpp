#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "battle/floor/GameViewMgr.h"
#include "battle/roster/HeroInfo.h"
#include "battle/units/Enemy.h"
#include "platform/Scene.h"
#include "support/FightWorld.h"
#include "ui/base/WindowMgr.h"

namespace {

using Pylon::AgentState;
using Pylon::Enemy;
using Pylon::Hero;
using Tandem::GameSubStatus;

// Whole fights on the real floor under real physics: the view manager builds the floor at the
// ready status, starts the fight at the running one, and the contacts decide the end.
class GameViewMgrTest : public PylonTest::FightWorld {
protected:
    bool Ended() const {
        return std::any_of(statuses.begin(), statuses.end(), [](const StatusAt& s) {
            return s.status == GameSubStatus::EndSuccess || s.status == GameSubStatus::EndFail;
        });
    }
    std::vector<GameSubStatus> EndsSeen() const {
        std::vector<GameSubStatus> ends;
        for (const StatusAt& s : statuses) {
            if (s.status == GameSubStatus::EndSuccess || s.status == GameSubStatus::EndFail)
                ends.push_back(s.status);
        }
        return ends;
    }
    float EndTime() const {
        for (const StatusAt& s : statuses) {
            if (s.status == GameSubStatus::EndSuccess || s.status == GameSubStatus::EndFail)
                return s.time;
        }
        return -1.f;
    }
    std::set<const Platform::GameObject*> UnitObjects() const {
        std::set<const Platform::GameObject*> objects;
        for (const auto& [id, hero] : floor()->mHeros) objects.insert(&hero->gameObject());
        for (const auto& enemy : floor()->mEnemies) objects.insert(&enemy->gameObject());
        return objects;
    }
};

// The last enemy's death schedules the win 1.0 s later, and the level rises right after it,
// while the end window shows; every unit left stands still.
TEST_F(GameViewMgrTest, AWonFightEndsOneSecondAfterTheLastEnemyDiesAndRaisesTheLevel) {
    Start(1, {{1, 20, 3}, {2, 21, 1}});
    const size_t wave = floor()->mEnemies.size();
    ASSERT_GT(wave, 0u);
    data->ChangeStatus(GameSubStatus::Running);
    EXPECT_TRUE(Logged("OnFight mHeros:2"));
    ASSERT_TRUE(RunUntil([&] { return floor()->mIsEnemyAllDead(); }, 30.f));
    const float death = Platform::Time::Now();
    EXPECT_EQ(log->Count("OnDead enemy:"), static_cast<int>(wave));
    EXPECT_FALSE(Ended());
    EXPECT_EQ(roster->mMainLV(), 1);

    ASSERT_TRUE(RunUntil([&] { return Ended(); }, 2.f));
    EXPECT_NEAR(EndTime() - death, 1.f, kFrame + 1e-3f);
    EXPECT_EQ(EndsSeen(), std::vector<GameSubStatus>{GameSubStatus::EndSuccess});
    EXPECT_EQ(roster->mMainLV(), 2);
    const int end = log->Find("DataMgr ChangeStatus Running=>End Running=>EndSuccess");
    ASSERT_GE(end, 0);
    EXPECT_TRUE(Tandem::WindowMgr::Instance().IsOpen("EndWindow"));
    EXPECT_GT(log->Find("UpMainLevel 2", end), end);
    EXPECT_GT(roster->mTotalAttack, 0);
    for (const auto& [id, hero] : floor()->mHeros) {
        EXPECT_EQ(hero->CurrentState(), AgentState::None) << id;
        EXPECT_EQ(hero->Target(), nullptr) << id;
    }
    Frames(100);
    EXPECT_EQ(EndsSeen().size(), 1u);
}

// The last hero's death while an enemy lives schedules the loss 1.0 s later; the level stays.
TEST_F(GameViewMgrTest, ALostFightEndsOneSecondAfterTheLastHeroFalls) {
    Start(6, {{1, 1, 3}});
    data->ChangeStatus(GameSubStatus::Running);
    ASSERT_TRUE(RunUntil([&] { return floor()->mIsHeroAllDead(); }, 30.f));
    const float death = Platform::Time::Now();
    EXPECT_TRUE(Logged("OnDead hero:Hero_1"));
    EXPECT_FALSE(floor()->mIsEnemyAllDead());
    ASSERT_TRUE(RunUntil([&] { return Ended(); }, 2.f));
    EXPECT_NEAR(EndTime() - death, 1.f, kFrame + 1e-3f);
    EXPECT_EQ(EndsSeen(), std::vector<GameSubStatus>{GameSubStatus::EndFail});
    EXPECT_EQ(roster->mMainLV(), 6);
    EXPECT_FALSE(log->Contains("UpMainLevel"));
    // The fallen hero flew off and went back to the pool; the roster keeps the hero.
    EXPECT_EQ(floor()->HeroUnit(1), nullptr);
    EXPECT_NE(roster->HeroOfID(1), nullptr);
}

// One hero against one enemy, each killing the other with one hit: the physics contact kills
// both in the same step, and the fight is won, once, 1.0 s later.
TEST_F(GameViewMgrTest, BothLastUnitsDyingInOneContactWinTheFightOnce) {
    Start(1, {{1, 1, 3}});
    while (floor()->mEnemies.size() > 1) floor()->mEnemies.back()->ClearData();
    Hero* hero = HeroUnit(1);
    Enemy* enemy = floor()->mEnemies.front().Get();
    hero->mCurHP = enemy->mAttack;
    enemy->mCurHP = hero->mAttack;
    data->ChangeStatus(GameSubStatus::Running);
    ASSERT_TRUE(RunUntil([&] { return !hero->IsAlive() || !enemy->IsAlive(); }, 30.f));
    const float death = Platform::Time::Now();
    EXPECT_FALSE(hero->IsAlive());
    EXPECT_FALSE(enemy->IsAlive());
    EXPECT_EQ(hero->mDiedAt, enemy->mDiedAt);
    EXPECT_TRUE(Logged("OnDead hero:Hero_1"));
    EXPECT_TRUE(Logged("OnDead enemy:Enemy_0"));
    ASSERT_TRUE(RunUntil([&] { return Ended(); }, 2.f));
    EXPECT_NEAR(EndTime() - death, 1.f, kFrame + 1e-3f);
    Frames(100);
    EXPECT_EQ(EndsSeen(), std::vector<GameSubStatus>{GameSubStatus::EndSuccess});
    EXPECT_EQ(roster->mMainLV(), 2);
}

// A second ready status tears the floor down and builds the next from the pool: the same arena
// object and the same unit objects come back, and nothing new is made.
TEST_F(GameViewMgrTest, TheNextFloorReusesTheArenaAndUnitsFromThePool) {
    Start(1, {{1, 20, 3}, {2, 20, 1}});
    const Platform::GameObject* arena = &floor()->gameObject();
    const auto units = UnitObjects();
    const int objects = Platform::Scene::Active().ObjectCount();
    data->ChangeStatus(GameSubStatus::Ready);
    EXPECT_EQ(log->Count("Floor ClearData"), 1);
    EXPECT_EQ(&floor()->gameObject(), arena);
    EXPECT_EQ(UnitObjects(), units);
    EXPECT_EQ(Platform::Scene::Active().ObjectCount(), objects);
    for (const auto& [id, hero] : floor()->mHeros) {
        EXPECT_EQ(hero->transform().Parent(), &Slot(roster->HeroOfID(id)->mHeroPos())->transform());
        EXPECT_EQ(hero->CurrentState(), AgentState::None);
    }

    // Across a fight: the fallen enemies wait in the pool, and the next wave takes them back.
    std::set<const Platform::GameObject*> fallen;
    for (const auto& enemy : floor()->mEnemies) fallen.insert(&enemy->gameObject());
    const size_t wave = fallen.size();
    data->ChangeStatus(GameSubStatus::Running);
    ASSERT_TRUE(RunUntil([&] { return Ended(); }, 30.f));
    Frames(60);  // the last enemy's flight ends
    EXPECT_EQ(Tandem::ObjectPool::Instance().IdleCount("Enemy_01(Clone)"), static_cast<int>(wave));
    data->ChangeStatus(GameSubStatus::Ready);
    int reused = 0;
    for (const auto& enemy : floor()->mEnemies)
        reused += fallen.count(&enemy->gameObject()) ? 1 : 0;
    const int stillIdle = Tandem::ObjectPool::Instance().IdleCount("Enemy_01(Clone)");
    EXPECT_EQ(reused + stillIdle, static_cast<int>(wave));
    EXPECT_GT(reused, 0);
    for (const auto& enemy : floor()->mEnemies) {
        EXPECT_TRUE(enemy->IsAlive());
        EXPECT_EQ(enemy->CurrentState(), AgentState::None);
    }
}

// A summon during the fight adds a unit, idle on its slot; it does not join the fight.
TEST_F(GameViewMgrTest, ASummonDuringTheFightAddsAnIdleUnit) {
    Start(1, {{1, 20, 3}});
    data->ChangeStatus(GameSubStatus::Running);
    Frames(5);
    Pylon::HeroPtr summoned = roster->OnSuccessUpSummon(1, 0);
    ASSERT_NE(summoned, nullptr);
    Hero* unit = HeroUnit(summoned->mHeroID);
    ASSERT_NE(unit, nullptr);
    Frames(50);
    EXPECT_EQ(unit->CurrentState(), AgentState::None);
    EXPECT_EQ(unit->Target(), nullptr);
    EXPECT_EQ(unit->transform().Parent(), &Slot(summoned->mHeroPos())->transform());
    EXPECT_EQ(unit->transform().LocalPosition(), Platform::Vector3::Zero());
    EXPECT_EQ(HeroUnit(1)->CurrentState(), AgentState::Fight);
}

}  // namespace
