#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The exact value of a held number: a card below the HUD's band with the full digits, the
// short form and the notation's legend. Over the pop-ups; takes no touches.
class ExactValueWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_ExactValueWindow";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
