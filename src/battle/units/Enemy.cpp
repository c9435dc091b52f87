/*
 * Sets up an enemy unit, lets it strike heroes on contact and reports its death. A new contact
 * passes through OnCollisionEnter, which filters out dead units, into Strike, which hands the hit
 * to the hero. Its own death tells the floor, starts the flight and then broadcasts the kill.
 */
#include "battle/units/Enemy.h"

#include "battle/floor/Floor.h"
#include "battle/units/Hero.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "presentation/ObjectPool.h"

namespace Pylon {

// Makes a unit ready to fight. The hit points are set before RefreshUI, which draws the bar from
// them, and mDiedAt goes back below 0 because a pooled unit may still carry its last death.
void Enemy::SetData(Floor* floor, int32_t maxHP, int32_t attack, bool isBoss) {
    Platform::Log::Info("Enemy maxHP:{0},attack:{1},isBoss:{2}", maxHP, attack,
                        Platform::BoolText(isBoss));
    mFloor = floor;
    mIsBoss = isBoss;
    mCurHP = mMaxHP = maxHP;
    mAttack = attack;
    ++_GlobalEnemyID;
    mAgentID = "ENEMY:" + std::to_string(_GlobalEnemyID);
    mDiedAt = -1.f;
    RefreshUI();
    FaceBarToCamera();
}

std::string Enemy::LogName() const {
    Floor* floor = mFloor.Get();
    if (!floor) return "Enemy";
    return "Enemy_" + std::to_string(floor->IndexOfEnemy(this));
}

void Enemy::ClearData() {
    Tandem::ObjectPool::Instance().Recycle(&gameObject(), true);
    if (Floor* floor = mFloor.Get()) floor->OnClearEnemy(this);
}

void Enemy::OnDead(Agent&, const Platform::Collision& collision) {
    if (Floor* floor = mFloor.Get()) floor->OnDead(*this);
    Fly(collision.normal);
    Tandem::EventManager::Broadcast(Tandem::LGEventKillEnemy(1));
    // A boss sends both events, so it also counts as an ordinary kill.
    if (mIsBoss) Tandem::EventManager::Broadcast(Tandem::LGEventKillBoss());
}

void Enemy::OnCollisionEnter(const Platform::Collision& collision) {
    Platform::Component* other = collision.collider.Get();
    if (!other || other->gameObject().Tag() != "Hero") return;
    auto* hero = other->GetComponent<Hero>();
    // A unit dead before this contact, drifting or flying off, neither deals nor takes hits.
    if (!hero || !CanStrike() || !hero->IsAlive()) return;
    Strike(*hero, collision);
}

// Does no life check of its own; OnCollisionEnter makes it before calling, and any other caller
// has to do the same. False means nothing was hit and the wait was not restarted.
bool Enemy::Strike(Agent& other, const Platform::Collision& collision) {
    auto* hero = dynamic_cast<Hero*>(&other);
    if (!hero) return false;
    Rearm();
    hero->OnHitBy(*this, collision);
    return true;
}

}  // namespace Pylon
