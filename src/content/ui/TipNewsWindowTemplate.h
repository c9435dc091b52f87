#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// A news tip: a card headed "NEWS" with the headline in gold, a picture, the news text, an
// OK button and a close button in the corner.
class TipNewsWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_TipNewsWindow";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
