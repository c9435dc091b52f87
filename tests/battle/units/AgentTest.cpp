/*
 * Drives enemies and heroes through hits, death, steering, turning and the reset to None. The
 * fixture builds each unit with a kinematic body and a cylinder collider and leaves it in None; a
 * test then sets a target, enters Fight or hands OnHitBy a handmade contact, and reads hit points,
 * velocity or position back. Some tests call StateUpdate or LogicFixedUpdate directly to measure
 * single steps, others run whole frames. A target has to be set after None has been entered,
 * because that state clears it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "battle/units/Agent.h"
#include "battle/units/Enemy.h"
#include "battle/units/Hero.h"
#include "core/GameEvents.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/BattleFixture.h"

namespace {

using Platform::Collision;
using Platform::GameObject;
using Platform::Vector3;
using Pylon::AgentState;
using Pylon::Enemy;
using Pylon::Hero;

class AgentTest : public PylonTest::BattleFixture {
protected:
    // The cylinder is 1.2 high and centred at 0.6, so it spans heights 0 to 1.2 and the unit's
    // position lies at its foot. The unit component goes on last, when the body and the collider
    // are already on the object. Enemies get the tag "Hero" here as well.
    template <class T>
    T* MakeUnit(const char* name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->SetTag("Hero");
        go->transform().SetPosition(at);
        auto* body = go->AddComponent<Platform::Rigidbody>();
        body->SetIsKinematic(true);
        auto* collider = go->AddComponent<Platform::CylinderCollider>();
        collider->SetRadius(0.4f);
        collider->SetHeight(1.2f);
        collider->SetCenter(Vector3(0, 0.6f, 0));
        return go->AddComponent<T>();
    }
    Enemy* MakeEnemy(int hp, int attack, Vector3 at = {}, bool boss = false) {
        Enemy* e = MakeUnit<Enemy>("Enemy", at);
        e->SetData(nullptr, hp, attack, boss);
        e->ChangeState(AgentState::None);
        return e;
    }
    Hero* MakeHero(int hp, int attack, Vector3 at = {}) {
        Hero* h = MakeUnit<Hero>("Hero", at);
        h->SetData(nullptr, nullptr);
        // Written after SetData, so that the test's numbers replace whatever that call set.
        // Current and maximum hit points start equal.
        h->mCurHP = h->mMaxHP = hp;
        h->mAttack = attack;
        h->ChangeState(AgentState::None);
        return h;
    }
    // Builds the contact as the struck unit receives it: object and collider belong to the other
    // side, and the caller picks the normal, so a hit can be tested without running physics.
    static Collision Contact(Platform::Component* other, Vector3 normal) {
        Collision c;
        c.gameObject = &other->gameObject();
        c.collider = other->GetComponent<Platform::CylinderCollider>();
        c.normal = normal;
        return c;
    }
};

TEST_F(AgentTest, OneHitSubtractsOrKillsWithTheRemainingHitPoints) {
    struct Case {
        int hp, attack;
        int taken, left;
        AgentState state;
    };
    const Case cases[] = {
        {10, 5, 5, 5, AgentState::None},  // survives
        {5, 5, 5, 0, AgentState::Fly},    // attack equal to the hit points kills
        {3, 5, 3, 0, AgentState::Fly},    // a bigger attack returns what was left
    };
    for (const Case& c : cases) {
        Enemy* target = MakeEnemy(c.hp, 1);
        Hero* attacker = MakeHero(100, c.attack, {0, 0, -2});
        Collision hit = Contact(attacker, {0, 0, 1});
        // The result is the damage really taken, the smaller of hit points and attack: 3 hit
        // points against an attack of 5 return 3, leave 0 and show "0/3".
        EXPECT_EQ(target->OnHitBy(*attacker, hit), c.taken) << c.hp << "/" << c.attack;
        EXPECT_EQ(target->mCurHP, c.left);
        EXPECT_EQ(target->CurrentState(), c.state);
        EXPECT_EQ(target->mTxtHP, std::to_string(c.left) + "/" + std::to_string(c.hp));
        // A dead unit takes no further hits.
        if (c.left == 0) {
            EXPECT_EQ(target->OnHitBy(*attacker, hit), 0);
        }
    }
}

TEST_F(AgentTest, EnemySerialNumbersKeepRising) {
    // The counter is static and shared by all enemies, so the expected IDs are counted from its
    // present value instead of a fixed number.
    int before = Enemy::_GlobalEnemyID;
    Enemy* a = MakeEnemy(10, 3);
    Enemy* b = MakeEnemy(20, 4, {}, true);
    EXPECT_EQ(a->mAgentID, "ENEMY:" + std::to_string(before + 1));
    EXPECT_EQ(b->mAgentID, "ENEMY:" + std::to_string(before + 2));
    EXPECT_TRUE(log->Contains("Enemy maxHP:10,attack:3,isBoss:False"));
    EXPECT_TRUE(log->Contains("Enemy maxHP:20,attack:4,isBoss:True"));
    EXPECT_EQ(a->LogName(), "Enemy");  // no floor
}

TEST_F(AgentTest, TargetDirectionWithoutTargetOnTopAndApart) {
    Enemy* self = MakeEnemy(10, 1);
    EXPECT_EQ(self->TargetDir(), Vector3::Forward());
    Enemy* same = MakeEnemy(10, 1);
    self->SetTarget(same);
    EXPECT_EQ(self->TargetDir(), Vector3::Zero());
    // Entering the fight aims the first velocity at the target: none when on top of it.
    self->ChangeState(AgentState::Fight);
    EXPECT_EQ(self->mRigidBody->Velocity(), Vector3::Zero());
    // A knock-back along a zero direction gives no velocity either.
    Hero* attacker = MakeHero(10, 1, {5, 0, 0});
    // The attack of 1 leaves 9 hit points, so this is the survivor's path. The velocity stays zero
    // although the contact normal is not, which shows that this knock-back follows the target
    // direction and not the normal.
    self->OnHitBy(*attacker, Contact(attacker, {1, 0, 0}));
    EXPECT_EQ(self->mRigidBody->Velocity(), Vector3::Zero());

    // The offset (3, 0, 4) has length 5, so the unit direction is (0.6, 0, 0.8).
    Enemy* far = MakeEnemy(10, 1, {3, 0, 4});
    self->SetTarget(far);
    Vector3 d = self->TargetDir();
    EXPECT_NEAR(d.x, 0.6f, 1e-5);
    EXPECT_NEAR(d.z, 0.8f, 1e-5);
}

TEST_F(AgentTest, SteeringAcceleratesToCruisingSpeedAndReversesAKnockBack) {
    Enemy* mover = MakeEnemy(100, 1, {0, 0, 0});
    Enemy* target = MakeEnemy(100, 1, {0, 0, 50});
    mover->SetTarget(target);
    mover->ChangeState(AgentState::Fight);
    // One frame is enough to find the cruising speed, because entering Fight already set the
    // velocity towards the target.
    Frames(1);
    EXPECT_NEAR(mover->mRigidBody->Velocity().z, Pylon::Agent::mAgentSpeed, 1e-4);

    // Knocked back: the part pointing away is not capped; the acceleration turns it round.
    mover->mRigidBody->SetVelocity(Vector3(2, 0, -3));
    mover->LogicFixedUpdate();
    Vector3 v = mover->mRigidBody->Velocity();
    // One fixed step lasts 0.02 s and the acceleration towards the target is 4 per second: -3 +
    // 0.08 = -2.92. Sideways, 2 - 0.4 = 1.6.
    EXPECT_NEAR(v.z, -3 + 4 * 0.02f, 1e-4);
    EXPECT_NEAR(v.x, 2 - 20 * 0.02f, 1e-4);  // the sideways part shrinks by 20 per second
    // These 200 steps make 4 s. The sideways part is used up after about 0.1 s and must then rest
    // at 0 without swinging over; the forward part could gain 16 in that time, so ending at
    // mAgentSpeed shows the cap.
    for (int i = 0; i < 200; ++i) mover->LogicFixedUpdate();
    v = mover->mRigidBody->Velocity();
    EXPECT_NEAR(v.z, Pylon::Agent::mAgentSpeed, 1e-4);
    EXPECT_NEAR(v.x, 0, 1e-4);
}

TEST_F(AgentTest, WithoutTargetTheVelocityStays) {
    Enemy* mover = MakeEnemy(100, 1);
    mover->ChangeState(AgentState::Fight);  // no target: forward at cruising speed
    // Neither straight ahead nor a result of steering: if the step steered along the default
    // forward direction, the sideways 0.3 would shrink.
    mover->mRigidBody->SetVelocity(Vector3(0.3f, 0, 0.2f));
    mover->LogicFixedUpdate();
    Vector3 v = mover->mRigidBody->Velocity();
    EXPECT_NEAR(v.x, 0.3f, 1e-5);
    EXPECT_NEAR(v.z, 0.2f, 1e-5);
}

TEST_F(AgentTest, TheDeadFlyAwayFromTheHitAndLeaveAfterOneSecond) {
    Enemy* enemy = MakeEnemy(3, 1);
    Hero* hero = MakeHero(10, 5, {0, 0, -2});
    // Declared before the subscriptions, so that the counters the listeners hold by reference
    // outlive them.
    int kills = 0, bosses = 0;
    Platform::Subscriptions subs;  // the listeners below, for the test
    subs += Tandem::EventManager::Subscribe<Tandem::LGEventKillEnemy>(
        [&](const Tandem::LGEventKillEnemy& e) { kills += e.mNum; });
    subs += Tandem::EventManager::Subscribe<Tandem::LGEventKillBoss>(
        [&](const Tandem::LGEventKillBoss&) { ++bosses; });

    enemy->OnHitBy(*hero, Contact(hero, Vector3(0, 0, 1)));  // normal from the hero to the enemy
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(bosses, 0);
    ASSERT_EQ(enemy->CurrentState(), AgentState::Fly);
    // For the normal (0, 0, 1) the flight velocity is -20 along the normal plus 4 upwards. The
    // body is kinematic, so StateUpdate itself has to move the unit.
    EXPECT_NEAR(enemy->mHitDir.x, 0, 1e-5);
    EXPECT_NEAR(enemy->mHitDir.y, 4, 1e-5);
    EXPECT_NEAR(enemy->mHitDir.z, -20, 1e-5);
    EXPECT_TRUE(enemy->mRigidBody->IsKinematic());

    Platform::Time::Reset();
    for (int i = 0; i < 3; ++i) {
        // A quarter second is exact in binary, so four frames sum to exactly 1.0 and the unit
        // leaves on the fourth, not a frame later. Each frame moves it by -5 along z, which gives
        // the -20 checked below.
        Platform::Time::BeginFrame(0.25f);
        enemy->StateUpdate();
        EXPECT_TRUE(enemy->gameObject().ActiveSelf()) << i;
    }
    Platform::Time::BeginFrame(0.25f);
    enemy->StateUpdate();  // the summed frame times reach 1.0: back to the pool
    EXPECT_FALSE(enemy->gameObject().ActiveSelf());
    EXPECT_NEAR(enemy->transform().Position().z, -20.f, 1e-3);

    Enemy* boss = MakeEnemy(1, 1, {}, true);
    boss->OnHitBy(*hero, Contact(hero, Vector3(1, 0, 0)));
    // A boss raises both events: it counts as an ordinary kill too, so kills goes from 1 to 2.
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(bosses, 1);
}

TEST_F(AgentTest, ATurnStartsFromWhereSomethingElseTurnedTheUnit) {
    // The target straight ahead keeps the unit's heading at 0: a turn of a quarter to the right
    // from outside shows in the next turn, which from there moves only a little back.
    using Platform::Transform;
    const Platform::Quaternion quarter = Platform::Quaternion::Euler(0, 90, 0);
    struct Case {
        const char* what;
        // Needs std::function because two of the cases capture the quarter turn, which a plain
        // function pointer cannot do.
        std::function<void(Transform& unit, Transform& slot, Transform& other)> turn;
    };
    const Case cases[] = {
        {"the slot it stands on turned",
         [&](Transform&, Transform& slot, Transform&) { slot.SetLocalRotation(quarter); }},
        {"the unit itself was turned",
         [&](Transform& unit, Transform&, Transform&) { unit.SetRotation(quarter); }},
        {"the unit moved onto a turned slot",
         [](Transform& unit, Transform&, Transform& other) { unit.SetParent(&other, false); }},
    };
    for (const Case& c : cases) {
        GameObject* slot = GameObject::Create("Slot");
        GameObject* other = GameObject::Create("OtherSlot");
        other->transform().SetLocalRotation(quarter);
        Enemy* unit = MakeEnemy(10, 1);
        unit->transform().SetParent(&slot->transform(), false);
        unit->SetTarget(MakeEnemy(10, 1, {0, 0, 10}));
        unit->ChangeState(AgentState::Fight);

        Platform::Time::Reset();
        Platform::Time::BeginFrame(1.f / 60.f);
        unit->StateUpdate();
        EXPECT_NEAR(unit->transform().EulerAngles().y, 0.f, 1e-3) << c.what;

        c.turn(unit->transform(), slot->transform(), other->transform());
        Platform::Time::BeginFrame(1.f / 60.f);
        unit->StateUpdate();
        const float yaw = unit->transform().EulerAngles().y;
        // All three cases leave the unit at a world heading of 90. A turn continued from a
        // remembered heading of 0 would land near 0 and fail here; the upper bound proves that the
        // unit did turn back a little within the frame.
        EXPECT_GT(yaw, 85.f) << c.what;
        EXPECT_LT(yaw, 90.f) << c.what;
    }
}

TEST_F(AgentTest, ContactsThroughPhysicsDamageBothSides) {
    Enemy* enemy = MakeEnemy(100, 7, {0, 0, 1.5f});
    Hero* hero = MakeHero(100, 5, {0, 0, 0});
    hero->SetTarget(enemy);
    enemy->SetTarget(hero);
    hero->ChangeState(AgentState::Fight);
    enemy->ChangeState(AgentState::Fight);
    // The centres start 1.5 apart and the radii add up to 0.8, so the units have 0.7 to close. The
    // loop stops at the first damage, before a second contact could change the numbers: 100 - 5 =
    // 95 and 100 - 7 = 93.
    for (int i = 0; i < 60 && enemy->mCurHP == 100; ++i) Frames(1);
    EXPECT_EQ(enemy->mCurHP, 95);
    EXPECT_EQ(hero->mCurHP, 93);
    // Knocked back away from their own targets.
    EXPECT_LT(hero->mRigidBody->Velocity().z, 0.f);
    EXPECT_GT(enemy->mRigidBody->Velocity().z, 0.f);
}

TEST_F(AgentTest, NoneStateIsKinematicStillAndWithoutTarget) {
    Enemy* a = MakeEnemy(10, 1);
    Enemy* b = MakeEnemy(10, 1, {0, 0, 5});
    a->SetTarget(b);
    // MakeEnemy already ends in None, so the detour through Fight with a target gives the second
    // change to None something to undo.
    a->ChangeState(AgentState::Fight);
    EXPECT_FALSE(a->mRigidBody->IsKinematic());
    a->ChangeState(AgentState::None);
    EXPECT_TRUE(a->mRigidBody->IsKinematic());
    EXPECT_EQ(a->Target(), nullptr);
    EXPECT_EQ(a->mRigidBody->Velocity(), Vector3::Zero());
}

}  // namespace
