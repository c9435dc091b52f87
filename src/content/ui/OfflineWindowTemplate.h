#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The offline earnings offer: a card with the title, the coins earned while away, the video
// button that doubles them, the diamond button that triples them (its cost on it; hidden
// unless diamonds are shown) and a quiet "no thanks" that closes. A modal pop-up over a
// dimming backdrop.
class OfflineWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_OfflineWindow";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
