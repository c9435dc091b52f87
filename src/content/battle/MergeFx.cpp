/*
 * Shows a merge as two ghosts rushing together, followed by a burst. The event handler only notes
 * the new hero's id; the next Update looks the hero up, copies its position and starts the pull.
 * When the pull ends, Burst takes a pooled effect and plays it at that same spot.
 */
#include "content/battle/MergeFx.h"

#include <algorithm>

#include "battle/BattleRes.h"
#include "battle/floor/Floor.h"
#include "battle/roster/HeroInfo.h"
#include "battle/units/Hero.h"
#include "content/battle/CharacterModels.h"
#include "content/battle/FxBurst.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/scene3d/MeshRenderer.h"
#include "presentation/ObjectPool.h"

namespace Pylon {

using Platform::Vector3;

void MergeFx::OnEnable() {
    mMergeSub = Tandem::EventManager::Subscribe<Tandem::LGEventMergeHero>(this, &MergeFx::OnMerge);
    mPending = 0;
    mPulling = false;
}

void MergeFx::OnDisable() {
    mMergeSub.Reset();
    for (auto* ghost : {mGhostA.Get(), mGhostB.Get()})
        if (ghost) ghost->SetVisible(false);
}

void MergeFx::OnMerge(const Tandem::LGEventMergeHero& e) {
    // Zero means nothing is waiting. Of several merges between two updates, only the last is
    // shown.
    mPending = e.mNewHeroID;
}

void MergeFx::Update() {
    Floor* floor = mFloor.Get();
    Platform::MeshRenderer* a = mGhostA.Get();
    Platform::MeshRenderer* b = mGhostB.Get();
    if (!floor || !a || !b) return;
    if (mPending != 0) {
        auto it = floor->mHeros.find(mPending);
        Hero* hero = it != floor->mHeros.end() ? it->second.Get() : nullptr;
        // Cleared even if the hero is not found, so a vanished hero is not looked for again.
        mPending = 0;
        if (hero) {
            mAt = hero->transform().Position();
            const int level = hero->mHeroInfo ? hero->mHeroInfo->mLevel() : 2;
            // The ghosts wear the colour of the level merged from: a new level 3 hero gives level
            // 2 ghosts.
            Platform::Color c = CharacterModels::Hero(std::max(level - 1, 1)).mTunic;
            c.a = 0.75f;
            a->SetColor(c);
            b->SetColor(c);
            mPulling = true;
            mTime = 0.f;
        }
    }
    if (!mPulling) return;
    mTime += Platform::Time::DeltaTime();
    const float k = std::min(mTime / kPullSecs, 1.f);
    // The square makes them speed up: 0.9 apart from the centre at first, 0.675 at half time, then
    // 0.
    const float reach = 0.9f * (1.f - k * k);
    a->transform().SetPosition(mAt + Vector3(-reach, 0.7f, 0));
    b->transform().SetPosition(mAt + Vector3(reach, 0.7f, 0));
    a->SetVisible(k < 1.f);
    b->SetVisible(k < 1.f);
    if (k >= 1.f) {
        mPulling = false;
        Burst();
    }
}

void MergeFx::Burst() {
    Platform::GameObject* fx = Tandem::ObjectPool::Instance().Get(
        BattleRes::kParticle, FxBurst::kMergeTemplate, nullptr, true);
    if (!fx) return;
    fx->transform().SetPosition(mAt);
    // The merge template recycles itself when its life ends, so nothing is kept here.
    if (auto* burst = fx->GetComponent<FxBurst>())
        burst->Restart(Platform::Color::Rgb(255, 215, 70));
}

}  // namespace Pylon
