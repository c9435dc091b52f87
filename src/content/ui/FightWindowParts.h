#pragma once

#include <string>

#include "content/ui/UiStyle.h"
#include "platform/Math.h"

namespace Platform {
class GameObject;
class Text;
class Transform;
class UiImage;
}  // namespace Platform

namespace Tandem {
class WindowInfo;
class ZrButton;
}  // namespace Tandem

namespace Pylon {

// Pieces the fight window templates share, on top of UiStyle: labelled press buttons, plain
// decorations that let the pointer through, and the window settings of the fight flow.
class FightWindowParts {
public:
    FightWindowParts() = delete;

    static constexpr Platform::Color kFight{0.86f, 0.27f, 0.20f, 1.f};   // red action
    static constexpr Platform::Color kVictory{1.f, 0.84f, 0.25f, 1.f};   // gold title
    static constexpr Platform::Color kDefeat{0.95f, 0.45f, 0.42f, 1.f};  // red title
    static constexpr Platform::Color kCard = UiStyle::kRow;              // a frame on a panel
    static constexpr Platform::Color kLocked{0.28f, 0.30f, 0.36f, 1.f};  // a locked face
    static constexpr Platform::Color kHint{0.95f, 0.22f, 0.22f, 1.f};    // notice dot

    // A ZrButton with a coloured face and a centred label, anchored at `anchor` with `pivot`.
    static Tandem::ZrButton* Button(const std::string& name, Platform::Transform* parent,
                                    Platform::Color face, Platform::Vector2 anchor,
                                    Platform::Vector2 pivot, Platform::Vector2 size,
                                    Platform::Vector2 position, const std::string& label,
                                    float fontSize);
    // A coloured box that takes no pointer hits (decoration over the floor).
    static Platform::UiImage* Deco(const std::string& name, Platform::Transform* parent,
                                   Platform::Color color, Platform::Vector2 size,
                                   Platform::Vector2 position = {});
    // A label anchored at `anchor` with `pivot`.
    static Platform::Text* Title(const std::string& name, Platform::Transform* parent,
                                 const std::string& text, float fontSize, Platform::Vector2 anchor,
                                 Platform::Vector2 pivot, Platform::Vector2 size,
                                 Platform::Vector2 position);
    // The settings of a fight-flow window: group 1, which the view manager closes before it
    // opens the next of the ready, running and end windows.
    static Tandem::WindowInfo* FlowInfo(Platform::GameObject* root, bool blockCtrl);
    // The settings of a pop-up: modal layer, backdrop, scale-and-fade in, blocks play input.
    static Tandem::WindowInfo* PopupInfo(Platform::GameObject* root);
};

}  // namespace Pylon
