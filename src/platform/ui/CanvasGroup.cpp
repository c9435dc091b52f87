#include "platform/ui/CanvasGroup.h"

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Transform.h"

namespace Platform {
namespace {

// Calls `visit` for every enabled group from `object` upwards until one ignores its parents
// or `visit` returns false. Every button asks this every frame: the class test spares a cast
// and a list per ancestor.
template <class F>
void WalkGroups(const GameObject& object, F visit) {
    for (const Transform* t = &object.transform(); t; t = t->Parent()) {
        bool stop = false;
        for (const auto& c : t->gameObject().Components()) {
            const CanvasGroup* g = GameObject::As<CanvasGroup>(c.get());
            if (!g || !g->Enabled()) continue;
            if (!visit(*g)) return;
            stop = stop || g->IgnoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable != mInteractable) ++sEpoch;
    mInteractable = interactable;
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (ignore != mIgnoreParentGroups) ++sEpoch;
    mIgnoreParentGroups = ignore;
}

void CanvasGroup::SetAlpha(float alpha) {
    mAlpha = Clamp01(alpha);
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.f;
    WalkGroups(object, [&](const CanvasGroup& g) {
        alpha *= g.mAlpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        // Overwriting is enough, since a false ends the walk.
        allowed = g.mInteractable;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        allowed = g.mBlocksRaycasts;
        return allowed;
    });
    return allowed;
}

}  // namespace Platform
