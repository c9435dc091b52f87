#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace Platform {

class RectTransform;
class UiDrawList;

// Base of the UI components that draw something in their object's rectangle (images and
// texts). The drawn colour is the colour times the tint a Selectable gives it, with alpha
// also multiplied by the canvas groups above. A raycast target can be hit by the pointer:
// it receives (through its object and its parents) the pointer events and makes the pointer
// count as over the UI. Adds a RectTransform to its object if it has none.
class Graphic : public Component {
public:
    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    float Alpha() const { return mColor.a; }
    void SetAlpha(float alpha) { mColor.a = Clamp01(alpha); }
    bool RaycastTarget() const { return mRaycastTarget; }
    void SetRaycastTarget(bool target) { mRaycastTarget = target; }
    // Multiplier set by a Selectable's colour transition; white when none.
    Color TintColor() const { return mTint; }
    void SetTintColor(Color tint) { mTint = tint; }

    RectTransform* GetRectTransform() const;
    // Colour x tint, alpha x `groupAlpha`.
    Color DrawColor(float groupAlpha) const;

    // Appends this graphic's shapes. `toFrame` maps the object's local space to frame pixels
    // (the world matrix for an overlay canvas); `groupAlpha` is the canvas groups' alpha.
    virtual void Populate(UiDrawList& list, const Matrix4& toFrame, float groupAlpha) const = 0;
    // Whether the pointer at world (x, y) hits this graphic: by default, inside its rectangle.
    virtual bool HitTest(Vector2 point) const;

    void Awake() override;

private:
    Color mColor = Color::White();  // own colour; alpha 0 still takes hits, as engines do
    Color mTint = Color::White();   // selection-state multiplier
    bool mRaycastTarget = true;     // can be hit by the pointer
};

}  // namespace Platform
