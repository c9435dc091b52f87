#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// A guide tip: a card with the title "TIP", the feature's picture in a frame, the guide
// text and one button (OK or GO), and a close button in the corner.
class TipGuideWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_TipGuideWindow";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
