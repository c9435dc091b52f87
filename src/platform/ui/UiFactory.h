#pragma once

#include <string>

#include "platform/Math.h"

namespace Platform {

class Button;
class Canvas;
class GameObject;
class ScrollRect;
class Text;
class Transform;
class UiImage;

// Shorthands for building UI trees in templates. Every object made here carries a
// RectTransform and sits on the UI layer (kUiLayer), which is what "is the pointer over a UI
// object" tests look for. Sizes and positions are set afterwards on the RectTransform.
class UiFactory {
public:
    static constexpr int kUiLayer = 5;

    // An empty UI object (a panel, a container).
    static GameObject* CreateRect(const std::string& name, Transform* parent);
    // A canvas; root canvases cover the screen.
    static Canvas* CreateCanvas(const std::string& name, int sortingOrder,
                                Transform* parent = nullptr);
    static UiImage* CreateImage(const std::string& name, Transform* parent,
                                Color color = Color::White());
    // A text that does not take pointer hits (labels on buttons stay click-through).
    static Text* CreateText(const std::string& name, Transform* parent, std::string text,
                            float fontSize = 24.f);
    // An image that is also a button, its target graphic.
    static Button* CreateButton(const std::string& name, Transform* parent,
                                Color color = Color::White());
    // A scroll area: the object itself is the clipping viewport (a fully transparent image,
    // which is not drawn but takes the drags) and its child "Content" is the scrolled content.
    static ScrollRect* CreateScrollView(const std::string& name, Transform* parent);
};

}  // namespace Platform
