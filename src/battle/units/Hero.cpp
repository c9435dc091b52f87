/*
 * Sets up a hero unit from its roster entry and turns its contacts with enemies into damage, a hit
 * effect, floating coins and a growing fight total. OnCollisionEnter checks that both sides may
 * still take part, then Strike does the work. On death the floor is told before the flight starts.
 */
#include "battle/units/Hero.h"

#include <algorithm>

#include "battle/BattleRes.h"
#include "battle/floor/CameraMgr.h"
#include "battle/floor/Floor.h"
#include "battle/roster/FactoryDataMgr.h"
#include "battle/roster/HeroInfo.h"
#include "battle/units/Enemy.h"
#include "core/Simulation.h"
#include "economy/UpgradeMgr.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "presentation/ObjectPool.h"

namespace Pylon {

// Without a heroInfo the unit gets id 0, no attack and 0 hit points, so IsAlive is false from the
// start.
void Hero::SetData(Floor* floor, HeroInfo* heroInfo) {
    mFloor = floor;
    mHeroInfo = heroInfo;
    mHeroID = heroInfo ? heroInfo->mHeroID : 0;
    mCurHP = mMaxHP = heroInfo ? heroInfo->MaxHP() : 0;
    mAttack = heroInfo ? heroInfo->Attack() : 0;
    mAgentID = "HERO:" + std::to_string(mHeroID);
    // "Heroes march {0} faster": the upgrades bought before this floor was built.
    mMarchMul = 1.f + static_cast<float>(std::max(
                          0.0, Tandem::UpgradeMgr::ProfitOf(Tandem::ProfitType::ConveyorSpeed)));
    mDiedAt = -1.f;
    RefreshUI();
    FaceBarToCamera();
}

std::string Hero::LogName() const {
    return mHeroInfo ? "Hero_" + std::to_string(mHeroID) : std::string("Hero");
}

// Leaves the floor by mHeroID and not through mHeroInfo, so it does not depend on the roster entry
// still being there.
void Hero::ClearData() {
    Tandem::ObjectPool::Instance().Recycle(&gameObject(), true);
    if (Floor* floor = mFloor.Get()) floor->OnClearHero(mHeroID);
}

void Hero::OnDead(Agent&, const Platform::Collision& collision) {
    if (Floor* floor = mFloor.Get()) floor->OnDead(*this);
    Fly(collision.normal);
}

void Hero::OnCollisionEnter(const Platform::Collision& collision) {
    Platform::Component* other = collision.collider.Get();
    if (!other || other->gameObject().Tag() != "Hero") return;
    auto* enemy = other->GetComponent<Enemy>();
    // A unit dead before this contact, drifting or flying off, neither deals nor takes hits.
    if (!enemy || !CanStrike() || !enemy->IsAlive()) return;
    Strike(*enemy, collision);
}

// The damage that OnHitBy returns is ignored: the coins shown and the fight total both use the
// full mAttack, even when the enemy had fewer hit points left.
bool Hero::Strike(Agent& other, const Platform::Collision& collision) {
    auto* enemy = dynamic_cast<Enemy*>(&other);
    if (!enemy) return false;
    Rearm();
    enemy->OnHitBy(*this, collision);

    Tandem::ObjectPool& pool = Tandem::ObjectPool::Instance();
    if (Platform::GameObject* fx =
            pool.Get(BattleRes::UnitsFolder(), BattleRes::kHitEffect, nullptr, true)) {
        fx->transform().SetPosition(collision.point);
        // The effect is held by handle, not by pointer, because the object may be gone when the
        // call runs a second later; the handle then yields null and nothing is recycled.
        Platform::Handle<Platform::GameObject> handle(fx);
        // Nobody keeps the call: it may go back to the scheduler's pool once it ran.
        Tandem::Simulation::ScheduleCall(1.0f, [handle] {
            if (Platform::GameObject* go = handle.Get())
                Tandem::ObjectPool::Instance().Recycle(go, true);
        })->ShouldCache = true;
    }
    if (Floor* floor = mFloor.Get())
        floor->ShowEarn(collision.point, FactoryDataMgr::HP2Reward(mAttack));
    if (FactoryDataMgr* roster = FactoryDataMgr::Instance()) roster->AccumulateHP(mAttack);
    return true;
}

}  // namespace Pylon
