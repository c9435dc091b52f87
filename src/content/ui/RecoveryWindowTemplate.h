#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The backups screen: an opaque screen on the system layer with the title, a message, a page
// of backup rows (two preview lines and RESTORE each), the page arrows, a status line, the
// go-on button, the X, and the question a restore asks over all of it.
class RecoveryWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_RecoveryWindow";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
