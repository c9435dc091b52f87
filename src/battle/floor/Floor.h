#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/Simulation.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "ui/hud/IFlyTxtParent.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Tandem {
class IFlyTxtChild;
}

namespace Pylon {

class Agent;
class AnimationPlayer;
class Enemy;
class Hero;
class HeroInfo;
class ItemCollider;
class RefEnemy;
class RefFloor;

// The battle floor at the root of an arena template: the slot colliders the heroes stand on,
// one unit per owned hero, and the enemy wave. It follows the roster while the player
// summons, merges and moves, starts and ends the fight, hands out targets, drives the units and
// decides the end of the fight. The view manager builds one per ready status.
class Floor : public Platform::Component, public Tandem::IFlyTxtParent {
public:
    // Scene references (set by the template; box, finger and win effect may be absent).
    Platform::Handle<Platform::Transform> mEnemyPoses;  // parent of the enemy spawn points
    Platform::Handle<Platform::GameObject> mBox;        // shown while preparing the fight
    Platform::Handle<AnimationPlayer> mWinEffect;       // played when a fight ends
    Platform::Handle<Platform::GameObject> mFinger;     // tutorial finger of the merge step

    const RefFloor* mRefFloor = nullptr;                         // the row the floor was built for
    std::map<int32_t, Platform::Handle<Hero>> mHeros;            // hero units by hero id
    std::vector<Platform::Handle<Enemy>> mEnemies;               // enemy units in creation order
    std::vector<Platform::Handle<ItemCollider>> mColliderItems;  // slot colliders by slot
    std::vector<Tandem::IFlyTxtChild*> earnProxyList;            // coin texts shown for this floor
    float FlyTxtBaseScale = 1.f;                                 // uniform scale of the coin texts

    // A fight that lasts this many fight-clock seconds is lost: no run can stall on units that
    // no longer reach each other. Far above a real fight (they last seconds to a minute).
    static constexpr float kFightTimeLimit = 300.f;
    static constexpr const char* kTimeUpTip = "Time's up! The fight is lost.";
    float mFightTimeLimit = kFightTimeLimit;

    void SetData(const RefFloor* refFloor);
    void OnFight();
    void OnEnd();
    void SetBoxShow(bool show);
    // Per-frame update of the units (while the game runs).
    void LogicUpdate();
    // The units' steering, every physics step.
    void FixedUpdate() override;

    void AddHeroView(int32_t heroID);
    void OnMergeHero(int32_t newHeroID, const std::vector<int32_t>& delHeroIds);
    void OnReloadHero(int32_t heroID);
    void RefreshGuide();

    // A random living unit of the side, or null.
    Enemy* EnemyTarget() const;
    Hero* HeroTarget() const;

    void OnDead(Enemy& enemy);
    void OnDead(Hero& hero);
    void OnClearHero(int32_t heroID);
    void OnClearEnemy(Enemy* enemy);

    // Seconds of the running fight, sped up with the battle (Agent::SpeedMul); 0 outside one.
    float FightClock() const { return mFightClock; }
    bool IsFighting() const { return mFighting; }

    bool mIsHeroAllDead() const;
    bool mIsEnemyAllDead() const;
    // Position of `enemy` in the enemy list, or −1.
    int IndexOfEnemy(const Enemy* enemy) const;

    void ShowEarn(Platform::Vector3 position, double gain);
    void HideEarn(Tandem::IFlyTxtChild* text) override;

    void ClearData();

    void OnDragItemStart(Hero* hero);
    void OnDragItemEnd(Hero* hero);

    Hero* HeroUnit(int32_t heroID) const;

private:
    // Room in the pools that hits draw from, for this floor's units.
    void ReserveFightPools();
    Hero* GenHero(HeroInfo& heroInfo);
    Enemy* GenEnemy(int index, const RefEnemy& row, bool isBoss);
    Platform::Transform* SpawnPoint(int index) const;
    void RemoveHeroUnit(int32_t heroID);
    void GiveEarnText(Platform::GameObject& text, double gain);
    // Units that stay in contact go on striking each other at their attack rate.
    void StrikeInContact();
    struct Circle {
        Enemy* mEnemy = nullptr;
        Platform::Vector3 mAt;
        float mRadius = 0.f;
    };
    // StrikeInContact's fighting enemies and their places, kept for their room.
    std::vector<Circle> mEnemyCircles;
    void StrikePair(Agent& striker, Agent& victim);
    // Ends the fight as lost once the fight clock passes kFightTimeLimit.
    void CheckTimeLimit();
    void HideWinEffect();
    void CancelPendingEnds();

    Tandem::Simulation::CallPtr mPendingFail;  // the scheduled lost end, while it waits
    Tandem::Simulation::CallPtr mPendingWin;   // the scheduled won end, while it waits
    float mFightClock = 0.f;                   // see FightClock()
    bool mFighting = false;                    // between OnFight and the end of the fight
};

}  // namespace Pylon
