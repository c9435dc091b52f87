/*
 * Checks a floor's fight rules with units placed by hand and contacts passed straight to the
 * units, so that the order of hits is exact. The fixture takes the floor and its units from the
 * object pool, and OnFight, called once the units stand, sets them on each other. Results are read
 * from hit points, targets, the log and the recorded status changes. A fight's end is reported
 * about a second after the deciding death, so tests run frames to just before and just after that
 * moment.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/floor/Floor.h"
#include "battle/units/AnimationPlayer.h"
#include "battle/units/Enemy.h"
#include "battle/units/Hero.h"
#include "battle/units/ItemCollider.h"
#include "content/Content.h"
#include "economy/DataMgr.h"
#include "economy/GameStatusData.h"
#include "economy/GameSubStatus.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/CylinderCollider.h"
#include "support/BattleFixture.h"

namespace {

using Platform::Collision;
using Platform::GameObject;
using Platform::Vector3;
using Pylon::AgentState;
using Pylon::Enemy;
using Pylon::Floor;
using Pylon::Hero;
using Tandem::GameSubStatus;

// A floor from the arena template with units placed by hand, as the floor places them, and
// the data manager's status changes recorded.
class FloorTest : public PylonTest::BattleFixture {
protected:
    Platform::Subscriptions mListening;  // what the fixture listens to
    void SetUp() override {
        BattleFixture::SetUp();
        // The templates have to be registered before NewFloor asks the pool for one.
        Pylon::Content::RegisterAll();
        Tandem::ObjectPool::Instance().Init();
        data = Tandem::DataMgr::Instance();
        data->Init();
        mListening += data->ActGameStatusChange.Add(
            [this](const Tandem::GameStatusData& d) { statuses.push_back(d.NewSubStatus); });
        floor = NewFloor();
    }

    Floor* NewFloor() {
        GameObject* go =
            Tandem::ObjectPool::Instance().Get("Pylon/Floor", "Arena_Meadow", nullptr, true);
        Floor* f = go->GetComponent<Floor>();
        // A floor from the pool may still hold the slots of its earlier use, so the list is built
        // afresh.
        f->mColliderItems.clear();
        for (auto* item : go->GetComponentsInChildren<Pylon::ItemCollider>()) {
            // The size is read before the slot is added, so the first slot gets 0 and a slot's
            // number always equals its index in the list.
            item->mHeroPos = static_cast<int>(f->mColliderItems.size());
            f->mColliderItems.emplace_back(item);
        }
        return f;
    }
    // Hangs a pooled hero on a slot, which must be an index into mColliderItems. The object may
    // have served before, so id, hit points and attack are all set again. The id is the key in
    // mHeros: a second hero with the same id would replace the first there.
    Hero* AddHero(int id, int slot, int hp, int attack) {
        GameObject* go = Tandem::ObjectPool::Instance().Get(
            "Pylon/Hero", "Hero_01", &floor->mColliderItems[slot]->transform(), true);
        Hero* hero = go->GetComponent<Hero>();
        hero->SetData(floor, nullptr);
        hero->mHeroID = id;
        hero->mCurHP = hero->mMaxHP = hp;
        hero->mAttack = attack;
        hero->ChangeState(AgentState::None);
        floor->mHeros[id] = hero;
        return hero;
    }
    // The spawn number is the index of a child of mEnemyPoses. Unlike a hero, an enemy gets its
    // hit points and attack through SetData.
    Enemy* AddEnemy(int spawn, int hp, int attack) {
        GameObject* go = Tandem::ObjectPool::Instance().Get(
            "Pylon/Enemy", "Enemy_01", floor->mEnemyPoses->GetChild(spawn), true);
        Enemy* enemy = go->GetComponent<Enemy>();
        enemy->SetData(floor, hp, attack, false);
        enemy->ChangeState(AgentState::None);
        floor->mEnemies.emplace_back(enemy);
        return enemy;
    }
    // Builds a contact as one unit sees it: object and collider are the other unit's, and the two
    // sides of one touch have opposite normals.
    static Collision Contact(Platform::Component* other, Vector3 normal) {
        Collision c;
        c.gameObject = &other->gameObject();
        c.collider = other->GetComponent<Platform::CylinderCollider>();
        c.normal = normal;
        return c;
    }
    // Frames of 0.02 s until `seconds` of game time have passed.
    void Run(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f), 0.02f); }

    Tandem::DataMgr* data = nullptr;
    Floor* floor = nullptr;
    std::vector<GameSubStatus> statuses;
};

// Both contacts are delivered with no frame between them, so they belong to one physics step, and
// a unit killed in that step still lands its own hit. With 5 hit points against an attack of 5,
// each side ends at exactly 0. The case runs in both orders because the outcome must not depend on
// which death is handled first.
TEST_F(FloorTest, BothLastUnitsDyingInOneContactEndTheFightOnceAsAWin) {
    for (bool heroFirst : {true, false}) {
        SCOPED_TRACE(heroFirst ? "hero's death handled first" : "enemy's death handled first");
        statuses.clear();
        // The second order needs a floor without the dead units and the finished fight of the
        // first.
        floor->ClearData();
        floor = NewFloor();
        Hero* hero = AddHero(1, 0, 5, 5);
        Enemy* enemy = AddEnemy(0, 5, 5);
        floor->OnFight();
        Collision onHero = Contact(enemy, {0, 0, -1});  // as the hero sees it
        Collision onEnemy = Contact(hero, {0, 0, 1});
        if (heroFirst) {
            enemy->OnCollisionEnter(onEnemy);  // the enemy hits the hero, who dies
            hero->OnCollisionEnter(onHero);    // the dying hero's hit was in the same contact
        } else {
            hero->OnCollisionEnter(onHero);
            enemy->OnCollisionEnter(onEnemy);
        }
        // Both died in the contact whatever the order.
        EXPECT_EQ(hero->mCurHP, 0);
        EXPECT_EQ(enemy->mCurHP, 0);
        // This is 48 frames of 0.02 s, just short of the second; the next 5 frames carry the clock
        // to 1.06 s, past it.
        Run(0.96f);
        EXPECT_TRUE(statuses.empty());
        Run(0.1f);
        EXPECT_EQ(statuses, std::vector<GameSubStatus>{GameSubStatus::EndSuccess});
        // Two more seconds would show a second end, such as a loss reported for the dead hero.
        Run(2.f);
        EXPECT_EQ(statuses.size(), 1u);
    }
}

TEST_F(FloorTest, LastHeroFallingWhileAnEnemyLivesLosesOneSecondLater) {
    Hero* hero = AddHero(1, 0, 5, 1);
    Enemy* enemy = AddEnemy(0, 50, 9);
    floor->OnFight();
    EXPECT_EQ(hero->Target(), enemy);
    EXPECT_EQ(enemy->Target(), hero);
    // The unit that receives OnCollisionEnter is the one that strikes: the enemy's 9 against the
    // hero's 5 hit points.
    enemy->OnCollisionEnter(Contact(hero, {0, 0, 1}));
    EXPECT_TRUE(floor->mIsHeroAllDead());
    EXPECT_FALSE(floor->mIsEnemyAllDead());
    EXPECT_TRUE(log->Contains("OnDead hero:Hero"));
    EXPECT_EQ(enemy->Target(), nullptr);  // no living hero left
    Run(0.96f);
    EXPECT_TRUE(statuses.empty());
    Run(0.1f);
    EXPECT_EQ(statuses, std::vector<GameSubStatus>{GameSubStatus::EndFail});
}

TEST_F(FloorTest, AHeroWhoseTargetDiedTakesALivingOne) {
    Hero* hero = AddHero(1, 0, 100, 10);
    Enemy* first = AddEnemy(0, 5, 1);
    Enemy* second = AddEnemy(1, 50, 1);
    floor->OnFight();
    // Set by hand so that the hero surely aims at the enemy about to die, whichever one OnFight
    // chose.
    hero->SetTarget(first);
    first->OnHitBy(*hero, Contact(hero, {0, 0, 1}));
    EXPECT_EQ(hero->Target(), second);
    EXPECT_TRUE(log->Contains("OnDead enemy:Enemy_0"));
    EXPECT_TRUE(statuses.empty());
    // Longer than the one-second wait, so an end scheduled by mistake would have fired by now.
    Run(1.5f);
    EXPECT_TRUE(statuses.empty());  // an enemy still lives: the fight goes on
}

TEST_F(FloorTest, TearDownReturnsEverythingAndTheNextFloorReusesIt) {
    Hero* hero = AddHero(1, 3, 10, 1);
    Enemy* enemy = AddEnemy(0, 10, 1);
    GameObject* floorObject = &floor->gameObject();
    floor->ClearData();
    EXPECT_TRUE(log->Contains("Floor ClearData"));
    EXPECT_TRUE(floor->mHeros.empty());
    EXPECT_TRUE(floor->mEnemies.empty());
    EXPECT_FALSE(floorObject->ActiveSelf());
    EXPECT_FALSE(hero->gameObject().ActiveSelf());
    EXPECT_FALSE(enemy->gameObject().ActiveSelf());
    auto& pool = Tandem::ObjectPool::Instance();
    EXPECT_EQ(pool.IdleCount("Hero_01(Clone)"), 1);
    EXPECT_EQ(pool.IdleCount("Enemy_01(Clone)"), 1);
    EXPECT_EQ(pool.IdleCount("Arena_Meadow(Clone)"), 1);

    floor = NewFloor();
    EXPECT_EQ(&floor->gameObject(), floorObject);
    // The pool holds one idle object of each kind and hands that same one out again, so the old
    // pointers now name the new units.
    EXPECT_EQ(AddHero(2, 5, 10, 1), hero);
    EXPECT_EQ(AddEnemy(1, 10, 1), enemy);
    EXPECT_EQ(hero->transform().Parent(), &floor->mColliderItems[5]->transform());
    EXPECT_EQ(hero->CurrentState(), AgentState::None);
}

TEST_F(FloorTest, SlotsHoldingHeroesWobbleDuringADrag) {
    Hero* hero = AddHero(1, 3, 10, 1);
    AddHero(2, 1, 10, 1);
    ASSERT_EQ(floor->mColliderItems.size(), 15u);
    floor->OnDragItemStart(hero);
    for (size_t i = 0; i < floor->mColliderItems.size(); ++i) {
        Pylon::AnimationPlayer* anim = floor->mColliderItems[i]->mAnimation.Get();
        ASSERT_NE(anim, nullptr);
        // The dragged hero's own slot, 3, wobbles too; empty slots stay still.
        EXPECT_EQ(anim->IsPlaying(), i == 1 || i == 3) << i;
    }
    // Lets the clips move away from their start, or a clip time of 0 after the drag would prove
    // nothing.
    Frames(5);
    floor->OnDragItemEnd(hero);
    for (auto& item : floor->mColliderItems) {
        EXPECT_FALSE(item->mAnimation->IsPlaying());
        EXPECT_EQ(item->mAnimation->ClipTime(), 0.f);
    }
}

TEST_F(FloorTest, TheEndFreezesEveryUnitAndPlaysTheWinEffect) {
    Hero* hero = AddHero(1, 0, 10, 1);
    Enemy* enemy = AddEnemy(0, 10, 1);
    floor->OnFight();
    EXPECT_EQ(hero->CurrentState(), AgentState::Fight);
    // Called directly while both units live, so the change of state comes from the end itself and
    // not from a death.
    floor->OnEnd();
    EXPECT_EQ(hero->CurrentState(), AgentState::None);
    EXPECT_EQ(enemy->CurrentState(), AgentState::None);
    ASSERT_TRUE(floor->mWinEffect);
    EXPECT_TRUE(floor->mWinEffect->IsPlaying());
    EXPECT_FALSE(floor->mBox->ActiveSelf());
}

TEST_F(FloorTest, AUnitDeadBeforeAContactNeitherStrikesNorIsStruckAgain) {
    Hero* hero = AddHero(1, 0, 100, 5);
    Enemy* dead = AddEnemy(0, 5, 50);
    // A living enemy keeps the fight open after the first one falls.
    AddEnemy(1, 50, 1);
    floor->OnFight();
    dead->OnHitBy(*hero, Contact(hero, {0, 0, 1}));
    ASSERT_EQ(dead->mCurHP, 0);
    // With time passed, the contacts below are no longer part of the step in which the enemy died,
    // so its right to strike back is gone.
    Run(0.1f);  // later physics steps: the flying enemy touches the hero again
    dead->OnCollisionEnter(Contact(hero, {0, 0, 1}));
    hero->OnCollisionEnter(Contact(dead, {0, 0, -1}));
    // A hit from the dead enemy would have left 50.
    EXPECT_EQ(hero->mCurHP, 100);
    EXPECT_EQ(log->Count("OnDead enemy:"), 1);
    Run(1.5f);
    EXPECT_TRUE(statuses.empty());
}

}  // namespace
