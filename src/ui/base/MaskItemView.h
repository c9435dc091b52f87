#pragma once

#include <cstdint>

#include "platform/Object.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Tandem {

// Whether a pooled backdrop is in use behind a window.
enum class UIMaskState : int32_t {
    None = 0,  // hidden and free for the next masked window
    Use = 1,   // shown behind a window
};

// One pooled backdrop: the dimming panel placed right behind a masked window while it is open.
class MaskItemView {
public:
    explicit MaskItemView(Platform::GameObject* itemGO);

    Platform::Handle<Platform::GameObject> ItemGO;  // the backdrop's object
    UIMaskState State = UIMaskState::None;

    // Puts the backdrop directly behind `window` (same parent, the index just below it) and
    // shows it.
    void SetData(Platform::Transform& window);
    // Frees it: hidden, left under its last parent until reused.
    void ClearData();
};

}  // namespace Tandem
