#pragma once

#include <string>

#include "platform/Math.h"
#include "ui/base/WindowInfo.h"

namespace Platform {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
class UiImage;
}  // namespace Platform

namespace Tandem {
class WindowInfo;
class ZrButton;
}  // namespace Tandem

namespace Pylon {

// The look shared by the interface templates: one palette, one set of type sizes and the
// builders every window is made of (card, title, close button, labelled buttons, video badge,
// price tag, list row), so that all windows share one look and one place to change it.
// Layouts are made for the 540 x 960 portrait reference screen; positions are canvas units
// from the anchor.
class UiStyle {
public:
    UiStyle() = delete;

    // Palette.
    static constexpr Platform::Color kPanel{0.10f, 0.12f, 0.20f, 1.f};    // card; opaque
    static constexpr Platform::Color kBand{0.10f, 0.12f, 0.20f, 1.f};     // a card's band
    static constexpr Platform::Color kRow{0.18f, 0.21f, 0.33f, 1.f};      // row or frame on a card
    static constexpr Platform::Color kBackdrop{0.f, 0.f, 0.f, 0.55f};     // dimming layer
    static constexpr Platform::Color kScreen{0.07f, 0.09f, 0.16f, 1.f};   // opaque full screen
    static constexpr Platform::Color kCoin{1.f, 0.80f, 0.15f, 1.f};       // gold
    static constexpr Platform::Color kDiamond{0.35f, 0.85f, 1.f, 1.f};    // cyan
    static constexpr Platform::Color kAccent{0.20f, 0.70f, 0.35f, 1.f};   // green action
    static constexpr Platform::Color kAdBadge{0.95f, 0.45f, 0.15f, 1.f};  // orange video badge
    static constexpr Platform::Color kQuiet{0.36f, 0.39f, 0.50f, 1.f};    // quiet choice, the X
    static constexpr Platform::Color kText = Platform::Color::White();
    static constexpr Platform::Color kTextDim{0.75f, 0.80f, 0.90f, 1.f};

    // Type sizes (canvas units).
    static constexpr float kTitleFont = 42;   // a card's title
    static constexpr float kButtonFont = 32;  // a button's label
    static constexpr float kBodyFont = 24;    // running text
    static constexpr float kSmallFont = 20;   // captions, badges

    // Sizes and margins of the shared pieces.
    static constexpr float kMargin = 12;                      // card edge to corner controls
    static constexpr float kTitleHeight = 60;                 // a title's line
    static constexpr Platform::Vector2 kCloseSize{56, 56};    // the X
    static constexpr Platform::Vector2 kBadgeSize{60, 32};    // the "AD" badge
    static constexpr Platform::Vector2 kPopupSize{460, 560};  // a one-message pop-up's card
    // The HUD's counters sit in the screen's top band of this height; cards stay below it, so
    // the player's coins stay in view over a pop-up, and no taller than the rest allows.
    static constexpr float kHudBand = 170;
    static constexpr float kScreenHeight = 960;  // the reference screen
    static constexpr float kMaxCardHeight = kScreenHeight - kHudBand - 10;

    // The faces of a labelled button.
    enum class ButtonKind {
        Primary,    // the main action: green
        Secondary,  // the quiet choice: grey blue
        Video,      // an action paid by a rewarded video: orange
    };
    static Platform::Color Face(ButtonKind kind);

    // A full-screen window root (stretched over its layer canvas); takes no pointer hits.
    static Platform::GameObject* WindowRoot(const std::string& name, Platform::Transform* parent);
    // Places `rect` with one anchor point, a pivot, a size and a position.
    static void Place(Platform::RectTransform* rect, Platform::Vector2 anchor,
                      Platform::Vector2 pivot, Platform::Vector2 size, Platform::Vector2 position);
    static void Place(Platform::GameObject* go, Platform::Vector2 anchor, Platform::Vector2 pivot,
                      Platform::Vector2 size, Platform::Vector2 position);
    // A coloured rectangle.
    static Platform::UiImage* Box(const std::string& name, Platform::Transform* parent,
                                  Platform::Color color, Platform::Vector2 size,
                                  Platform::Vector2 position = {});
    // A coloured rectangle the pointer passes through, turned by `degrees` about its centre.
    static Platform::UiImage* Deco(const std::string& name, Platform::Transform* parent,
                                   Platform::Color color, Platform::Vector2 size,
                                   Platform::Vector2 position = {}, float degrees = 0);
    // A label centred in a rectangle of `size`.
    static Platform::Text* Label(const std::string& name, Platform::Transform* parent,
                                 const std::string& text, float fontSize, Platform::Vector2 size,
                                 Platform::Vector2 position = {});
    // A label the pointer passes through, in `color`.
    static Platform::Text* Caption(const std::string& name, Platform::Transform* parent,
                                   const std::string& text, float fontSize, Platform::Vector2 size,
                                   Platform::Vector2 position, Platform::Color color = kText);
    // Running text of several lines, dimmed.
    static Platform::Text* Body(const std::string& name, Platform::Transform* parent,
                                const std::string& text, Platform::Vector2 size,
                                Platform::Vector2 position);
    // Stretches `go` over its parent.
    static void Fill(Platform::GameObject* go);

    // The centre of a card of `height` (above the screen centre): `preferred`, moved down as
    // far as needed to keep the card out of the HUD's band.
    static float CardY(float height, float preferred = 0);
    // A pop-up's card: a full-screen "Root" under `win` holding the card `name` of `size`,
    // its centre CardY(size.y, y) above the screen centre. Returns the card.
    static Platform::UiImage* PopupCard(Platform::GameObject* win, Platform::Vector2 size,
                                        float y = 0, const std::string& name = "BG");
    // A pop-up around a model's stage: a full-screen "Root" whose clear "Blocker" takes the
    // touches outside the card, and the card "BG" of `size`, drawn by the bands put on it.
    // Returns the card; FinishStagePopup completes the window once its content is in.
    static Platform::Transform* StageCard(Platform::GameObject* win, Platform::Vector2 size,
                                          float y = 0);
    // The "ModelCamera" that paints the stage's model into a picture over the card, and the
    // window's settings: the shared pop-up ones, opened with `open`.
    static Tandem::WindowInfo* FinishStagePopup(Platform::GameObject* win,
                                                Tandem::OpenAnimType open);
    // A card (the panel colour) of `size` under `parent`.
    static Platform::UiImage* Card(const std::string& name, Platform::Transform* parent,
                                   Platform::Vector2 size, Platform::Vector2 position = {});
    // A question over the whole screen, hidden until asked: "Ask", a dimmed full-screen box
    // under `parent`, holding "Card" with the title, the question "Text" (filled in when
    // asked), and "btnYes" labelled `yes` beside "btnNo" (CANCEL).
    static Platform::GameObject* Question(Platform::Transform* parent, const std::string& title,
                                          const std::string& yes);
    // The title across the card's top band, gold, kept clear of the close button's corner.
    static Platform::Text* Title(Platform::Transform* card, const std::string& text,
                                 const std::string& name = "Title", float fontSize = kTitleFont);
    // The X button in the card's top-right corner, its label named `labelName`.
    static Tandem::ZrButton* CloseButton(Platform::Transform* card,
                                         const std::string& name = "btnClose",
                                         const std::string& labelName = "Text");
    // A ZrButton `name` with a face of `color` and a centred label `labelName` filling it.
    static Tandem::ZrButton* Button(const std::string& name, Platform::Transform* parent,
                                    Platform::Color color, Platform::Vector2 size,
                                    Platform::Vector2 position, const std::string& label,
                                    float fontSize = kButtonFont,
                                    const std::string& labelName = "Text");
    static Tandem::ZrButton* Button(const std::string& name, Platform::Transform* parent,
                                    ButtonKind kind, Platform::Vector2 size,
                                    Platform::Vector2 position, const std::string& label,
                                    float fontSize = kButtonFont,
                                    const std::string& labelName = "Text");
    // The "AD" badge `name` (orange unless on an orange face), its label named `labelName`.
    static Platform::UiImage* VideoBadge(const std::string& name, Platform::Transform* parent,
                                         Platform::Vector2 position,
                                         const std::string& labelName = "Text",
                                         Platform::Color color = kAdBadge,
                                         Platform::Vector2 size = kBadgeSize);
    // The badge on a button's top-right corner, half over its edge.
    static Platform::UiImage* CornerBadge(Platform::Transform* button,
                                          Platform::Vector2 buttonSize);
    // A price: the currency's icon `iconName` left of the amount `textName` (left aligned),
    // together `width` wide and centred on `position`. A diamond is a turned cyan square.
    static Platform::Text* PriceTag(Platform::Transform* parent, const std::string& iconName,
                                    const std::string& textName, bool diamond, float fontSize,
                                    float width, Platform::Vector2 position,
                                    const std::string& text = "0");
    // An icon image `name` of `size` on a frame `name` + "Frame", coloured until a sprite is set.
    static Platform::UiImage* FramedIcon(const std::string& name, Platform::Transform* parent,
                                         Platform::Color color, Platform::Vector2 size,
                                         Platform::Vector2 position);
    // A list row's face: a box of the row colour filling its row.
    static Platform::UiImage* ListRow(const std::string& name, Platform::Transform* row,
                                      Platform::Vector2 size);
    // A horizontal progress bar: a dark track `trackName` with a left-to-right fill "fill".
    static Platform::UiImage* ProgressBar(const std::string& trackName, Platform::Transform* parent,
                                          Platform::Vector2 size);

    // The settings of a pop-up on `win`: modal layer, backdrop, pops in, blocks play input;
    // `close` is its closing effect.
    static Tandem::WindowInfo* PopupInfo(Platform::GameObject* win, Tandem::OpenAnimType close);
};

}  // namespace Pylon
