#pragma once

#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Platform {

// The pointer as the UI handlers see it. The EventSystem keeps one for the primary pointer
// and passes it to every handler; handlers may read it during the call but must not keep it.
struct PointerEventData {
    Vector2 mPosition;                          // pixels, origin bottom-left
    Vector2 mDelta;                             // movement since the previous pointer event
    Vector2 mPressPosition;                     // where the current (or last) press began
    int mButton = 0;                            // 0: left button or touch
    int mClickCount = 0;                        // presses on the same object, each within the
                                                // double-click time of the one before: 2 = double
    float mClickTime = 0.f;                     // unscaled time of the last press
    bool mEligibleForClick = false;             // the release over the pressed object clicks it
    bool mDragging = false;                     // a drag has begun since the press
    Handle<GameObject> mPointerCurrentRaycast;  // top-most UI object under the pointer now
    Handle<GameObject> mPointerEnter;           // deepest object the pointer is inside of
    Handle<GameObject> mPointerPress;          // object that took the press (down or click handler)
    Handle<GameObject> mRawPointerPress;       // object hit by the press
    Handle<GameObject> mPointerDrag;           // object that takes the drag
    std::vector<Handle<GameObject>> mHovered;  // objects the pointer is inside of, deepest first
};

}  // namespace Platform
