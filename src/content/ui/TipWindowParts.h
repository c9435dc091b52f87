#pragma once

#include <string>

#include "platform/Math.h"

namespace Platform {
class GameObject;
class Text;
class Transform;
class UiImage;
}  // namespace Platform

namespace Tandem {
class ZrButton;
}  // namespace Tandem

namespace Pylon {

// Pieces the tip window templates share, on top of UiStyle: the card in the middle of the
// screen, its close button, labelled buttons with a "Text" child, and the icon frame.
class TipWindowParts {
public:
    TipWindowParts() = delete;

    static constexpr Platform::Vector2 kCardSize{460, 560};
    static constexpr Platform::Color kIconFrame{0.18f, 0.21f, 0.33f, 1.f};  // behind an icon
    static constexpr Platform::Color kClose{0.36f, 0.39f, 0.50f, 1.f};      // the quiet X

    // A window root "<name>" over its canvas with a full-screen "Root" holding the card "BG"
    // (kCardSize, a little above the centre). Returns the card; `root` gets the window root.
    static Platform::Transform* Card(const std::string& name, Platform::Transform* parent,
                                     Platform::GameObject*& root);
    // The X button "btnClose" in the card's top-right corner.
    static Tandem::ZrButton* CloseButton(Platform::Transform* card);
    // A ZrButton "<name>" with a coloured face and a centred label named "Text".
    static Tandem::ZrButton* LabelButton(const std::string& name, Platform::Transform* parent,
                                         const std::string& label, Platform::Color face,
                                         Platform::Vector2 size, Platform::Vector2 position);
    // A framed icon image "<name>" of `size`, coloured until a sprite is set.
    static Platform::UiImage* Icon(const std::string& name, Platform::Transform* parent,
                                   Platform::Color color, Platform::Vector2 size,
                                   Platform::Vector2 position);
    // A wrapped text of several lines, dimmed.
    static Platform::Text* Body(const std::string& name, Platform::Transform* parent,
                                const std::string& text, Platform::Vector2 size,
                                Platform::Vector2 position);
    // The settings of a tip pop-up on `root`: modal, backdrop, pops in and fades out.
    static void Finish(Platform::GameObject* root);
};

}  // namespace Pylon
