#pragma once

#include <string>

#include "platform/Math.h"

namespace Platform {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
class UiImage;
}  // namespace Platform

namespace Pylon {

// The look shared by the interface templates: one palette and a few builders over the UI
// toolkit's factory, so that each window template reads as its layout. Layouts are made for
// the 540 x 960 portrait reference screen; positions are canvas units from the anchor.
class UiStyle {
public:
    UiStyle() = delete;

    // Palette.
    static constexpr Platform::Color kPanel{0.10f, 0.12f, 0.20f, 0.92f};     // dark blue pill
    static constexpr Platform::Color kBackdrop{0.f, 0.f, 0.f, 0.55f};        // dimming layer
    static constexpr Platform::Color kScreen{0.07f, 0.09f, 0.16f, 1.f};      // opaque full screen
    static constexpr Platform::Color kCoin{1.f, 0.80f, 0.15f, 1.f};          // gold
    static constexpr Platform::Color kDiamond{0.35f, 0.85f, 1.f, 1.f};       // cyan
    static constexpr Platform::Color kAccent{0.20f, 0.70f, 0.35f, 1.f};      // green action
    static constexpr Platform::Color kAdBadge{0.95f, 0.45f, 0.15f, 1.f};     // orange video badge
    static constexpr Platform::Color kText = Platform::Color::White();
    static constexpr Platform::Color kTextDim{0.75f, 0.80f, 0.90f, 1.f};

    // A full-screen window root (stretched over its layer canvas); takes no pointer hits.
    static Platform::GameObject* WindowRoot(const std::string& name, Platform::Transform* parent);
    // Places `rect` with one anchor point, a pivot, a size and a position.
    static void Place(Platform::RectTransform* rect, Platform::Vector2 anchor, Platform::Vector2 pivot,
                      Platform::Vector2 size, Platform::Vector2 position);
    static void Place(Platform::GameObject* go, Platform::Vector2 anchor, Platform::Vector2 pivot,
                      Platform::Vector2 size, Platform::Vector2 position);
    // A coloured rectangle.
    static Platform::UiImage* Box(const std::string& name, Platform::Transform* parent,
                                  Platform::Color color, Platform::Vector2 size,
                                  Platform::Vector2 position = {});
    // A label centred in a rectangle of `size`.
    static Platform::Text* Label(const std::string& name, Platform::Transform* parent,
                                 const std::string& text, float fontSize, Platform::Vector2 size,
                                 Platform::Vector2 position = {});
    // Stretches `go` over its parent.
    static void Fill(Platform::GameObject* go);
};

}  // namespace Pylon
