#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The toast: a dark pill with one line of text above the centre of the screen, on the system
// layer; a tap on it closes it early. It pops in and fades out; it never blocks play input.
class MsgTipWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_MsgTipWindow";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
