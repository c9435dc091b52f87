#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The rating question: a dimmed screen with a card in the middle, a title, five gold stars, a
// line of text and two buttons, No on the left and Yes on the right. A modal pop-up that pops
// in and fades out.
class RateWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_RateWindow";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
