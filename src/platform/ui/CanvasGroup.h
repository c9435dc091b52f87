#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace Platform {

class GameObject;

// Opacity and input control of a whole subtree. Alphas multiply down the tree; a group that
// is not interactable makes every Selectable below it non-interactable; a group that does not
// block raycasts lets the pointer pass through everything below it (it is not "over the UI"
// there). A group that ignores its parent groups ends the combination at itself. Disabled
// groups count for nothing.
class CanvasGroup final : public Component {
public:
    CanvasGroup() { ++sEpoch; }
    ~CanvasGroup() override { ++sEpoch; }

    float Alpha() const { return mAlpha; }
    void SetAlpha(float alpha);  // clamped to 0..1
    bool Interactable() const { return mInteractable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return mBlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { mBlocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return mIgnoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    // Changes whenever a group appears or goes, or its interactable or ignore-parents flag
    // changes. Together with Transform::HierarchyEpoch() and Component::EnabledEpoch() it tells
    // a cached AllowsInteraction() answer that it may still hold.
    static uint64_t Epoch() { return sEpoch; }

    // The combination of the groups on `object` and its ancestors.
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);

private:
    static inline uint64_t sEpoch = 1;

    float mAlpha = 1.f;                // multiplies the subtree's colours
    bool mInteractable = true;         // selectables below may react
    bool mBlocksRaycasts = true;       // the subtree can be hit by the pointer
    bool mIgnoreParentGroups = false;  // groups above do not apply below this one
};

}  // namespace Platform
