/*
 * Plays a looping demonstration of a merge over live heroes. Update advances the clock, asks
 * FindPair for two hero ids, reads both positions afresh and places the hand and the label from
 * them. No pair is kept between frames, so the hint follows heroes that move, merge or leave.
 */
#include "content/battle/DragHint.h"

#include <algorithm>
#include <cmath>

#include "battle/floor/CameraMgr.h"
#include "battle/floor/Floor.h"
#include "battle/roster/HeroInfo.h"
#include "battle/units/Hero.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace Pylon {

using Platform::Vector3;

bool DragHint::FindPair(int32_t& from, int32_t& to) const {
    Floor* floor = mFloor.Get();
    if (!floor) return false;
    bool any = false;
    for (auto a = floor->mHeros.begin(); a != floor->mHeros.end(); ++a) {
        Hero* ha = a->second.Get();
        if (!ha || !ha->mHeroInfo) continue;
        if (!any) {
            // The first usable hero is the fallback. With both ids equal, start and end coincide,
            // so the hand only presses in place.
            from = to = a->first;
            any = true;
        }
        for (auto b = std::next(a); b != floor->mHeros.end(); ++b) {
            Hero* hb = b->second.Get();
            if (hb && hb->mHeroInfo && hb->mHeroInfo->mLevel() == ha->mHeroInfo->mLevel()) {
                from = a->first;
                to = b->first;
                return true;
            }
        }
    }
    return any;
}

void DragHint::Update() {
    // Unscaled time keeps the hand moving while game time is slowed or stopped.
    mTime += Platform::Time::UnscaledDeltaTime();
    Floor* floor = mFloor.Get();
    Platform::GameObject* hand = mHand.Get();
    int32_t from = 0, to = 0;
    if (!floor || !hand || !FindPair(from, to)) {
        if (hand) hand->SetActive(false);
        return;
    }
    Hero* a = floor->mHeros[from].Get();
    Hero* b = floor->mHeros[to].Get();
    if (!a || !b) return;
    hand->SetActive(true);
    const Vector3 start = a->transform().Position();
    const Vector3 end = b->transform().Position();
    // 0-0.2 press on the first, 0.2-0.7 drag over, 0.7-0.85 let go, then rest.
    const float k = std::fmod(mTime, kCycleSecs) / kCycleSecs;
    // At 0.81 s, k is 0.45, drag 0.5 and eased 0.5, so the hand is halfway. The clamp holds it
    // over the first hero before 0.2 and over the second after 0.7.
    const float drag = std::clamp((k - 0.2f) / 0.5f, 0.f, 1.f);
    const float eased = drag * drag * (3.f - 2.f * drag);
    const float press = k < 0.2f    ? k / 0.2f
                        : k < 0.7f  ? 1.f
                        : k < 0.85f ? 1.f - (k - 0.7f) / 0.15f
                                    : 0.f;
    const Vector3 at = Vector3::Lerp(start, end, eased);
    hand->transform().SetPosition(at + Vector3(0.3f, 2.2f - 0.7f * press, -0.6f));
    if (Platform::GameObject* label = mLabel.Get()) {
        label->transform().SetPosition(Vector3::Lerp(start, end, 0.5f) + Vector3(0, 0.2f, -1.45f));
        if (CameraMgr::HasInstance()) CameraMgr::Instance()->LookCamera(label->transform());
    }
}

}  // namespace Pylon
