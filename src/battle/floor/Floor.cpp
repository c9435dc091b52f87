#include "battle/floor/Floor.h"

#include <algorithm>

#include "battle/BattleRes.h"
#include "battle/floor/CameraMgr.h"
#include "battle/roster/FactoryDataMgr.h"
#include "battle/roster/HeroInfo.h"
#include "battle/roster/RefEnemy.h"
#include "battle/roster/RefFloor.h"
#include "battle/units/AnimationPlayer.h"
#include "battle/units/Enemy.h"
#include "battle/units/Hero.h"
#include "battle/units/ItemCollider.h"
#include "core/Toast.h"
#include "economy/DataMgr.h"
#include "economy/GameSubStatus.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "presentation/ObjectPool.h"
#include "ui/hud/IFlyTxtChild.h"

namespace Pylon {

using Platform::GameObject;
using Platform::Transform;
using Platform::Vector3;

namespace {

// The roster keeps its heroes by shared pointer; the floor only reads them.
template <class P>
HeroInfo* Ptr(const P& owner) {
    return owner.get();
}

}  // namespace

// ---------------------------------------------------------------- building

void Floor::SetData(const RefFloor* refFloor) {
    mRefFloor = refFloor;
    // A pooled arena comes back as it was left: the last fight's win effect still on.
    HideWinEffect();
    mFighting = false;
    mFightClock = 0.f;

    mColliderItems.clear();
    for (ItemCollider* item : gameObject().GetComponentsInChildren<ItemCollider>()) {
        item->mHeroPos = static_cast<int32_t>(mColliderItems.size());
        mColliderItems.emplace_back(item);
    }

    FactoryDataMgr* roster = FactoryDataMgr::Instance();
    std::vector<HeroInfo*> heroes;
    if (roster) {
        for (const auto& h : roster->mHeros()) heroes.push_back(Ptr(h));
    }
    Platform::Log::Info("CreateHeroViews heros:{0}", heroes.size());
    for (HeroInfo* info : heroes) {
        if (info) GenHero(*info);
    }

    Platform::Log::Info("CreateEnemyViews");
    if (roster && roster->mIsBossLV()) {
        auto [count, row] = roster->mBossEnemy();
        for (int i = 0; row && i < count; ++i) GenEnemy(i, *row, true);
    } else if (roster) {
        std::vector<int32_t> ids = roster->RondomLevels();
        for (size_t i = 0; i < ids.size(); ++i) {
            if (auto row = RefEnemy::GetRef(ids[i])) GenEnemy(static_cast<int>(i), *row, false);
        }
    }
    RefreshGuide();
}

Hero* Floor::GenHero(HeroInfo& heroInfo) {
    int32_t slot = heroInfo.mHeroPos();
    Platform::Log::Info("Gen Hero mHeroID:{0},mPos:{1},mLevel:{2},Prefab:{3} ", heroInfo.mHeroID,
                        slot, heroInfo.mLevel(), heroInfo.Prefab());
    if (slot < 0 || slot >= static_cast<int32_t>(mColliderItems.size()) || !mColliderItems[slot]) {
        Platform::Log::Error("Floor has no slot {0} for hero {1}", slot, heroInfo.mHeroID);
        return nullptr;
    }
    GameObject* go = Tandem::ObjectPool::Instance().Get(BattleRes::HeroFolder(), heroInfo.Prefab(),
                                                        &mColliderItems[slot]->transform(), true);
    if (!go) return nullptr;
    auto* hero = go->GetComponent<Hero>();
    if (!hero) {
        Platform::Log::Error("Hero template {0} has no Hero", heroInfo.Prefab());
        Tandem::ObjectPool::Instance().Recycle(go, true);
        return nullptr;
    }
    hero->SetData(this, &heroInfo);
    hero->ChangeState(AgentState::None);
    go->transform().SetRotation(Platform::Quaternion::LookRotation(Vector3::Forward()));
    mHeros[heroInfo.mHeroID] = hero;
    return hero;
}

Transform* Floor::SpawnPoint(int index) const {
    Transform* poses = mEnemyPoses.Get();
    if (!poses || poses->ChildCount() == 0) return nullptr;
    return poses->GetChild(std::min(index, poses->ChildCount() - 1));
}

Enemy* Floor::GenEnemy(int index, const RefEnemy& row, bool isBoss) {
    Transform* spawn = SpawnPoint(index);
    if (!spawn) {
        Platform::Log::Error("Floor has no enemy spawn point");
        return nullptr;
    }
    GameObject* go =
        Tandem::ObjectPool::Instance().Get(BattleRes::EnemyFolder(), row.PrefabName, spawn, true);
    if (!go) return nullptr;
    auto* enemy = go->GetComponent<Enemy>();
    if (!enemy) {
        Platform::Log::Error("Enemy template {0} has no Enemy", row.PrefabName);
        Tandem::ObjectPool::Instance().Recycle(go, true);
        return nullptr;
    }
    // Bosses come with their strength written in; ordinary rows grow with the level.
    std::pair<int32_t, int32_t> strength{row.MaxHP, row.Attack};
    FactoryDataMgr* roster = FactoryDataMgr::Instance();
    if (!isBoss && roster) strength = roster->EnemyStrength(row);
    enemy->SetData(this, strength.first, strength.second, isBoss);
    enemy->ChangeState(AgentState::None);
    go->transform().SetRotation(Platform::Quaternion::LookRotation(Vector3(0, 0, -1)));
    mEnemies.emplace_back(enemy);
    return enemy;
}

// ---------------------------------------------------------------- the fight

void Floor::SetBoxShow(bool show) {
    if (GameObject* box = mBox.Get()) box->SetActive(show);
}

void Floor::OnFight() {
    SetBoxShow(false);
    CancelPendingEnds();
    mFightClock = 0.f;
    mFighting = true;
    ReserveFightPools();
    Platform::Log::Info("OnFight mHeros:{0}", mHeros.size());
    for (auto& [id, handle] : mHeros) {
        if (Hero* hero = handle.Get()) {
            hero->SetTarget(EnemyTarget());  // entering Fight aims at the target
            hero->ChangeState(AgentState::Fight);
        }
    }
    for (auto& handle : mEnemies) {
        if (Enemy* enemy = handle.Get()) {
            enemy->SetTarget(HeroTarget());
            enemy->ChangeState(AgentState::Fight);
        }
    }
}

void Floor::ReserveFightPools() {
    // Hits spawn effects, coin texts and delayed calls, which go back to their pools; room for
    // a melee's worth up front keeps a steady fight free of allocations when a pool peaks.
    const size_t room = 4 * (mHeros.size() + mEnemies.size());
    Tandem::ObjectPool& pool = Tandem::ObjectPool::Instance();
    for (std::string_view name :
         {BattleRes::kHitEffect, BattleRes::kCoinFlyTxt, BattleRes::kCoinFly3DTxt}) {
        pool.ReserveIdle(std::string(name) + "(Clone)", room);
    }
    Tandem::Simulation::ReservePool<Tandem::Simulation::Call>(room);
}

void Floor::OnEnd() {
    SetBoxShow(false);
    mFighting = false;
    for (auto& [id, handle] : mHeros) {
        if (Hero* hero = handle.Get()) hero->ChangeState(AgentState::None);
    }
    for (auto& handle : mEnemies) {
        if (Enemy* enemy = handle.Get()) enemy->ChangeState(AgentState::None);
    }
    if (AnimationPlayer* fx = mWinEffect.Get()) fx->Play();
}

void Floor::LogicUpdate() {
    // Over the roster, not the map: a unit can leave the map during its update.
    if (FactoryDataMgr* roster = FactoryDataMgr::Instance()) {
        for (const auto& h : roster->mHeros()) {
            HeroInfo* info = Ptr(h);
            if (!info) continue;
            if (Hero* hero = HeroUnit(info->mHeroID)) hero->StateUpdate();
        }
    }
    // Backwards: an enemy can leave the list during its update.
    for (int i = static_cast<int>(mEnemies.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(mEnemies.size())) continue;
        if (Enemy* enemy = mEnemies[i].Get()) enemy->StateUpdate();
    }
}

void Floor::FixedUpdate() {
    // Steering sets velocities alone: the speed factor stays the same for every unit.
    const float speedMul = Agent::SpeedMul();
    for (auto& [id, handle] : mHeros) {
        if (Hero* hero = handle.Get()) hero->LogicFixedUpdate(speedMul);
    }
    for (auto& handle : mEnemies) {
        if (Enemy* enemy = handle.Get()) enemy->LogicFixedUpdate(speedMul);
    }
    if (!mFighting) return;
    mFightClock += Platform::Time::FixedDeltaTime() * speedMul;
    StrikeInContact();
    CheckTimeLimit();
}

void Floor::StrikeInContact() {
    // Contacts that began strike from the physics callbacks; these are the ones that last.
    // Deaths change no list here (units leave after their flight), so plain loops are safe.
    // Blows move nobody (they set velocities; a death starts a flight), so each enemy's place
    // and circle are read once for every hero. Only enemies alive and fighting now can strike
    // or be struck in this step (a blow never brings one back), so the rest are left out.
    // Objects are destroyed only between frames, so the enemies found here stay for the step.
    mEnemyCircles.clear();
    for (const Platform::Handle<Enemy>& handle : mEnemies) {
        Enemy* enemy = handle.Get();
        if (!enemy || !enemy->IsAlive() || enemy->CurrentState() != AgentState::Fight) continue;
        mEnemyCircles.push_back({enemy, enemy->transform().Position(), enemy->ContactRadius()});
    }
    for (auto& [id, heroHandle] : mHeros) {
        Hero* hero = heroHandle.Get();
        if (!hero || hero->CurrentState() != AgentState::Fight) continue;
        const Vector3 at = hero->transform().Position();
        const float radius = hero->ContactRadius();
        for (size_t i = 0; i < mEnemyCircles.size() && hero->IsAlive(); ++i) {
            const Circle& circle = mEnemyCircles[i];
            if (!Agent::CirclesTouch(at, radius, circle.mAt, circle.mRadius)) continue;
            Enemy* enemy = circle.mEnemy;
            if (!enemy->IsAlive() || enemy->CurrentState() != AgentState::Fight) continue;
            StrikePair(*hero, *enemy);
            if (enemy->CanStrike()) StrikePair(*enemy, *hero);  // both sides of one contact
        }
    }
}

void Floor::StrikePair(Agent& striker, Agent& victim) {
    // Only a unit that has struck in this fight: a contact's first blows come from its
    // beginning (both units of it strike, even if both fall).
    if (striker.mNextStrikeAt <= 0.f || mFightClock < striker.mNextStrikeAt) return;
    if (!victim.IsAlive()) return;
    const Platform::Collision contact = striker.ContactWith(victim);
    striker.Strike(victim, contact);
}

void Floor::CheckTimeLimit() {
    if (mFightClock < mFightTimeLimit || mPendingWin || mPendingFail) return;
    mFighting = false;
    int heroes = 0;
    int enemies = 0;
    for (const auto& [id, h] : mHeros) heroes += (h && h->IsAlive()) ? 1 : 0;
    for (const auto& h : mEnemies) enemies += (h && h->IsAlive()) ? 1 : 0;
    Platform::Log::Warning(
        "Fight time limit {0}s reached with {1} heroes and {2} enemies alive: the fight is lost",
        mFightTimeLimit, heroes, enemies);
    Tandem::Toast::Show(kTimeUpTip);
    if (Tandem::DataMgr* data = Tandem::DataMgr::Instance())
        data->ChangeStatus(Tandem::GameSubStatus::EndFail);
}

void Floor::HideWinEffect() {
    if (AnimationPlayer* fx = mWinEffect.Get()) {
        fx->Stop();
        fx->gameObject().SetActive(false);
    }
}

void Floor::CancelPendingEnds() {
    if (mPendingFail) mPendingFail->Cancel();
    if (mPendingWin) mPendingWin->Cancel();
    mPendingFail.reset();
    mPendingWin.reset();
}

Enemy* Floor::EnemyTarget() const {
    int living = 0;
    for (const auto& h : mEnemies) living += (h && h->IsAlive()) ? 1 : 0;
    if (living == 0) return nullptr;
    int pick = Platform::Random::Range(0, living);
    for (const auto& h : mEnemies) {
        if (h && h->IsAlive() && pick-- == 0) return h.Get();
    }
    return nullptr;
}

Hero* Floor::HeroTarget() const {
    int living = 0;
    for (const auto& [id, h] : mHeros) living += (h && h->IsAlive()) ? 1 : 0;
    if (living == 0) return nullptr;
    int pick = Platform::Random::Range(0, living);
    for (const auto& [id, h] : mHeros) {
        if (h && h->IsAlive() && pick-- == 0) return h.Get();
    }
    return nullptr;
}

bool Floor::mIsHeroAllDead() const {
    return std::none_of(mHeros.begin(), mHeros.end(),
                        [](const auto& entry) { return entry.second && entry.second->IsAlive(); });
}

bool Floor::mIsEnemyAllDead() const {
    return std::none_of(mEnemies.begin(), mEnemies.end(),
                        [](const auto& h) { return h && h->IsAlive(); });
}

int Floor::IndexOfEnemy(const Enemy* enemy) const {
    for (size_t i = 0; i < mEnemies.size(); ++i) {
        if (mEnemies[i].Get() == enemy) return static_cast<int>(i);
    }
    return -1;
}

void Floor::OnDead(Enemy& enemy) {
    Platform::Log::Info("OnDead enemy:{0}", enemy.LogName());
    for (auto& [id, handle] : mHeros) {
        Hero* hero = handle.Get();
        if (hero && hero->Target() == &enemy) hero->SetTarget(EnemyTarget());
    }
    if (!mIsEnemyAllDead()) return;
    // The last enemy's death wins the fight even if every hero died too; a lost end already
    // waiting (the last hero fell first in the same contact) gives way to it.
    if (mPendingFail) {
        mPendingFail->Cancel();
        mPendingFail.reset();
    }
    if (mPendingWin) return;  // both of a contact's units may be the last to fall
    mPendingWin = Tandem::Simulation::ScheduleCall(1.0f, [] {
        if (Tandem::DataMgr* data = Tandem::DataMgr::Instance())
            data->ChangeStatus(Tandem::GameSubStatus::EndSuccess);
        if (FactoryDataMgr* roster = FactoryDataMgr::Instance()) roster->UpMainLevel();
    });
}

void Floor::OnDead(Hero& hero) {
    Platform::Log::Info("OnDead hero:{0}", hero.LogName());
    for (auto& handle : mEnemies) {
        Enemy* enemy = handle.Get();
        if (enemy && enemy->Target() == &hero) enemy->SetTarget(HeroTarget());
    }
    if (!mIsHeroAllDead() || mIsEnemyAllDead() || mPendingFail) return;
    mPendingFail = Tandem::Simulation::ScheduleCall(1.0f, [] {
        if (Tandem::DataMgr* data = Tandem::DataMgr::Instance())
            data->ChangeStatus(Tandem::GameSubStatus::EndFail);
    });
}

void Floor::OnClearHero(int32_t heroID) {
    auto it = mHeros.find(heroID);
    if (it != mHeros.end()) mHeros.erase(it);
}

void Floor::OnClearEnemy(Enemy* enemy) {
    auto it = std::find(mEnemies.begin(), mEnemies.end(), Platform::Handle<Enemy>(enemy));
    if (it != mEnemies.end()) mEnemies.erase(it);
}

// ---------------------------------------------------------------- roster changes

Hero* Floor::HeroUnit(int32_t heroID) const {
    auto it = mHeros.find(heroID);
    return it == mHeros.end() ? nullptr : it->second.Get();
}

void Floor::RemoveHeroUnit(int32_t heroID) {
    if (Hero* hero = HeroUnit(heroID)) hero->ClearData();
    OnClearHero(heroID);
}

void Floor::AddHeroView(int32_t heroID) {
    if (HeroUnit(heroID)) return;
    FactoryDataMgr* roster = FactoryDataMgr::Instance();
    HeroInfo* info = roster ? roster->HeroOfID(heroID).get() : nullptr;
    if (!info) return;
    if (Hero* hero = GenHero(*info)) hero->OnBorned();
}

void Floor::OnMergeHero(int32_t newHeroID, const std::vector<int32_t>& delHeroIds) {
    for (int32_t id : delHeroIds) RemoveHeroUnit(id);
    FactoryDataMgr* roster = FactoryDataMgr::Instance();
    HeroInfo* info = roster ? roster->HeroOfID(newHeroID).get() : nullptr;
    if (!info) return;
    if (Hero* hero = GenHero(*info)) hero->OnBorned();
}

void Floor::OnReloadHero(int32_t heroID) {
    RemoveHeroUnit(heroID);
    FactoryDataMgr* roster = FactoryDataMgr::Instance();
    HeroInfo* info = roster ? roster->HeroOfID(heroID).get() : nullptr;
    if (info) GenHero(*info);
}

void Floor::RefreshGuide() {
    GameObject* finger = mFinger.Get();
    if (!finger) return;
    Tandem::DataMgr* data = Tandem::DataMgr::Instance();
    finger->SetActive(data && data->mGuideLevel() == 2);
}

// ---------------------------------------------------------------- coin texts

void Floor::ShowEarn(Vector3 position, double gain) {
    Tandem::DataMgr* data = Tandem::DataMgr::Instance();
    if (!data || !data->mIsShowFlyTxt) return;
    std::string_view name = data->mUse3DFlyTxt ? BattleRes::kCoinFly3DTxt : BattleRes::kCoinFlyTxt;
    GameObject* text =
        Tandem::ObjectPool::Instance().Get(BattleRes::kParticle, name, nullptr, true);
    if (!text) return;
    Vector3 spread = Platform::Random::InsideUnitSphere() * data->FlyEarnTxtRandom;
    text->transform().SetPosition(position + data->FlyEarnTxtOffset + spread);
    text->transform().SetLocalScale(Vector3::One() * FlyTxtBaseScale);
    if (CameraMgr::HasInstance()) CameraMgr::Instance()->LookCamera(text->transform());
    GiveEarnText(*text, gain);
}

void Floor::GiveEarnText(GameObject& text, double gain) {
    auto* child = text.GetComponentInChildren<Tandem::IFlyTxtChild>();
    if (!child) {
        // Without a text component the object still lives its two seconds and goes back.
        Platform::Handle<GameObject> handle(&text);
        Tandem::Simulation::ScheduleCall(2.0f, [handle] {
            if (GameObject* go = handle.Get()) Tandem::ObjectPool::Instance().Recycle(go, true);
        })->ShouldCache = true;  // nobody keeps the call: it may be reused once it ran
        return;
    }
    child->SetData(gain, this);
    if (std::find(earnProxyList.begin(), earnProxyList.end(), child) == earnProxyList.end())
        earnProxyList.push_back(child);
}

void Floor::HideEarn(Tandem::IFlyTxtChild* text) {
    auto it = std::find(earnProxyList.begin(), earnProxyList.end(), text);
    if (it != earnProxyList.end()) earnProxyList.erase(it);
}

// ---------------------------------------------------------------- teardown and drag

void Floor::ClearData() {
    Platform::Log::Info("Floor ClearData");
    std::vector<Tandem::IFlyTxtChild*> texts;
    texts.swap(earnProxyList);
    for (Tandem::IFlyTxtChild* text : texts) text->ClearData();
    earnProxyList.clear();

    std::vector<Platform::Handle<Hero>> heroes;
    for (auto& [id, handle] : mHeros) heroes.push_back(handle);
    for (auto& handle : heroes) {
        if (Hero* hero = handle.Get()) hero->ClearData();
    }
    mHeros.clear();

    std::vector<Platform::Handle<Enemy>> enemies = mEnemies;
    for (auto& handle : enemies) {
        if (Enemy* enemy = handle.Get()) enemy->ClearData();
    }
    mEnemies.clear();
    // The end of a fight scheduled on this floor must not fire on the next one.
    CancelPendingEnds();
    mFighting = false;
    HideWinEffect();
    Tandem::ObjectPool::Instance().Recycle(&gameObject(), true);
}

void Floor::OnDragItemStart(Hero* hero) {
    for (auto& item : mColliderItems) {
        if (ItemCollider* slot = item.Get()) slot->OnDragItemStart(hero);
    }
}

void Floor::OnDragItemEnd(Hero* hero) {
    for (auto& item : mColliderItems) {
        if (ItemCollider* slot = item.Get()) slot->OnDragItemEnd(hero);
    }
}

}  // namespace Pylon
