#pragma once

#include "platform/Object.h"

namespace Platform {
class GameObject;
class Text;
class UiImage;
}  // namespace Platform

namespace Tandem {

class SpinInfo;

// One segment of the lucky wheel: a child of the wheel, turned to its angle, with the prize's
// icon (child "Image") and amount (child "Text").
class SpinView {
public:
    // Finds the icon and the amount under `item`.
    explicit SpinView(Platform::GameObject& item);

    // Shows `info` turned to `angleDegrees` about z: its icon and amount.
    void SetData(const SpinInfo& info, float angleDegrees);
    // Hides a segment the wheel has no prize for.
    void Clear();

    Platform::Handle<Platform::GameObject> ItemGO;  // the segment
    Platform::Handle<Platform::UiImage> imgIcon;    // "Image"
    Platform::Handle<Platform::Text> txtCount;      // "Text"
    const SpinInfo* spinInfo = nullptr;             // the prize shown; none while hidden
    float angle = 0;                                // degrees about z within the wheel
};

}  // namespace Tandem
