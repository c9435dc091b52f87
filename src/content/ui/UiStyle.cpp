/*
 * Builds the interface's shared pieces in layers: Box and Label create a centred element, Deco and
 * Caption make it transparent to the pointer, and cards, buttons, badges and price tags are put
 * together from those. Place and Fill do the layout, and several builders first create a piece
 * centred and then lay it out again. A pop-up starts with PopupCard or StageCard, gets its
 * content, and ends with PopupInfo or FinishStagePopup respectively. The builders keep no state;
 * what links the calls is the object tree and child names such as "Root".
 */
#include "content/ui/UiStyle.h"

#include "content/ui/CurrencyIcon.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "ui/base/UiModelCamera.h"
#include "ui/base/WindowInfo.h"
#include "ui/base/ZrButton.h"

namespace Pylon {

using Platform::Vector2;

namespace {

// Used as both anchor and pivot, so a position is the offset from the parent's centre to the
// element's own centre.
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Platform::Color kTrack{0.06f, 0.07f, 0.12f, 1.f};  // behind a bar's fill

}  // namespace

Platform::Color UiStyle::Face(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Primary:
            return kAccent;
        case ButtonKind::Secondary:
            return kQuiet;
        case ButtonKind::Video:
            return kAdBadge;
    }
    // Reached only by a value outside the enumerators, since each case above returns; such a
    // button gets the main action's green.
    return kAccent;
}

Platform::GameObject* UiStyle::WindowRoot(const std::string& name, Platform::Transform* parent) {
    Platform::GameObject* go = Platform::UiFactory::CreateRect(name, parent);
    Fill(go);
    return go;
}

void UiStyle::Place(Platform::RectTransform* rect, Vector2 anchor, Vector2 pivot, Vector2 size,
                    Vector2 position) {
    // The same point serves as both anchors, so the rectangle does not stretch with its parent and
    // `size` is its real size.
    if (rect) rect->SetLayout(anchor, anchor, pivot, size, position);
}

void UiStyle::Place(Platform::GameObject* go, Vector2 anchor, Vector2 pivot, Vector2 size,
                    Vector2 position) {
    // A null object, or one without a RectTransform, is left as it is without any report.
    if (go) Place(go->GetComponent<Platform::RectTransform>(), anchor, pivot, size, position);
}

Platform::UiImage* UiStyle::Box(const std::string& name, Platform::Transform* parent,
                                Platform::Color color, Vector2 size, Vector2 position) {
    Platform::UiImage* img = Platform::UiFactory::CreateImage(name, parent, color);
    Place(&img->gameObject(), kCentre, kCentre, size, position);
    return img;
}

Platform::UiImage* UiStyle::Deco(const std::string& name, Platform::Transform* parent,
                                 Platform::Color color, Vector2 size, Vector2 position,
                                 float degrees) {
    Platform::UiImage* img = Box(name, parent, color, size, position);
    img->SetRaycastTarget(false);
    // The turn is about the z axis, so the rectangle stays flat in the canvas plane.
    if (degrees != 0) img->transform().SetLocalEulerAngles({0, 0, degrees});
    return img;
}

Platform::Text* UiStyle::Label(const std::string& name, Platform::Transform* parent,
                               const std::string& text, float fontSize, Vector2 size,
                               Vector2 position) {
    Platform::Text* label = Platform::UiFactory::CreateText(name, parent, text, fontSize);
    // White is only the starting colour; Caption and other callers set their own afterwards.
    label->SetColor(kText);
    Place(&label->gameObject(), kCentre, kCentre, size, position);
    return label;
}

Platform::Text* UiStyle::Caption(const std::string& name, Platform::Transform* parent,
                                 const std::string& text, float fontSize, Vector2 size,
                                 Vector2 position, Platform::Color color) {
    Platform::Text* label = Label(name, parent, text, fontSize, size, position);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

Platform::Text* UiStyle::Body(const std::string& name, Platform::Transform* parent,
                              const std::string& text, Vector2 size, Vector2 position) {
    return Caption(name, parent, text, kBodyFont, size, position, kTextDim);
}

void UiStyle::Fill(Platform::GameObject* go) {
    if (auto* rect = go ? go->GetComponent<Platform::RectTransform>() : nullptr) rect->Stretch();
}

float UiStyle::CardY(float height, float preferred) {
    // The highest centre that keeps the card's top edge at the HUD band's lower edge. For a 560
    // high card it is 480 - 170 - 280 = 30, so a preferred 30 is kept and 50 becomes 30. Only the
    // top is limited: at kMaxCardHeight (780) the centre drops to -80 and the bottom edge is 10
    // above the screen's, and a taller card would soon run off the screen.
    const float highest = kScreenHeight * 0.5f - kHudBand - height * 0.5f;
    return preferred < highest ? preferred : highest;
}

Platform::UiImage* UiStyle::PopupCard(Platform::GameObject* win, Vector2 size, float y,
                                      const std::string& name) {
    Platform::GameObject* root = WindowRoot("Root", &win->transform());
    return Card(name, &root->transform(), size, {0, CardY(size.y, y)});
}

Platform::Transform* UiStyle::StageCard(Platform::GameObject* win, Vector2 size, float y) {
    Platform::Transform* root = &WindowRoot("Root", &win->transform())->transform();
    // Created before the card, so the card and its controls lie above it and get their touches
    // first.
    Fill(
        &Platform::UiFactory::CreateImage("Blocker", root, Platform::Color::Clear())->gameObject());
    // A bare rectangle without an image: nothing shows here until the caller puts its own bands on
    // it.
    Platform::GameObject* card = Platform::UiFactory::CreateRect("BG", root);
    Place(card, kCentre, kCentre, size, {0, CardY(size.y, y)});
    return &card->transform();
}

Tandem::WindowInfo* UiStyle::FinishStagePopup(Platform::GameObject* win,
                                              Tandem::OpenAnimType open) {
    // Looks up the "Root" that StageCard made, so StageCard must have run on the same `win`. Call
    // this after the content is in, because the picture has to be the last child to be drawn over
    // the card.
    Platform::Transform* root = win->transform().Find("Root");
    // The models are painted into a picture over the card, so they take the card's place in
    // the drawing order: the shared backdrop dims the game behind them as behind any pop-up.
    Platform::UiImage* image = Platform::UiFactory::CreateImage("Models", root);
    Fill(&image->gameObject());
    // The picture covers the whole screen, so as a pointer target it would take the presses meant
    // for the card's buttons.
    image->SetRaycastTarget(false);
    auto* camera =
        Platform::GameObject::Create("ModelCamera", root)->AddComponent<Tandem::UiModelCamera>();
    camera->SetTargetImage(image);
    // PopupInfo sets the opening effect to ScaleAndAlpha, so `open` has to be written after it;
    // the closing effect stays Alpha.
    Tandem::WindowInfo* info = PopupInfo(win, Tandem::OpenAnimType::Alpha);
    info->openAnimType = open;
    return info;
}

Platform::UiImage* UiStyle::Card(const std::string& name, Platform::Transform* parent, Vector2 size,
                                 Vector2 position) {
    return Box(name, parent, kPanel, size, position);
}

Platform::Text* UiStyle::Title(Platform::Transform* card, const std::string& text,
                               const std::string& name, float fontSize) {
    // As wide as the card less the close button's corner on both sides, so a centred title
    // never runs under the X.
    auto* rect = card->gameObject().GetComponent<Platform::RectTransform>();
    // The size delta equals the card's width only while the card has a single anchor point, as
    // Place gives it; on a stretched card it would be the difference from its parent. The fallback
    // is the width of kPopupSize.
    const float cardWidth = rect ? rect->SizeDelta().x : 460;
    // Each side gives up the X's 56 plus a margin on both sides of it, 80 in all: a 460 wide card
    // leaves 460 - 160 = 300 for the title.
    const float width = cardWidth - 2 * (kCloseSize.x + 2 * kMargin);
    const Vector2 size{width, kTitleHeight};
    Platform::Text* title = Caption(name, card, text, fontSize, size, {}, kCoin);
    // Anchor and pivot are both at the top centre, so the title hangs 16 below the card's top edge
    // whatever the card's height.
    Place(&title->gameObject(), {0.5f, 1}, {0.5f, 1}, size, {0, -kMargin - 4});
    return title;
}

Platform::GameObject* UiStyle::Question(Platform::Transform* parent, const std::string& title,
                                        const std::string& yes) {
    Platform::UiImage* ask = Box("Ask", parent, kBackdrop, {540, 960});
    // Stretching replaces the 540 x 960 given above, so the dimming also covers screens of other
    // proportions.
    Fill(&ask->gameObject());
    Platform::Transform* card = &Card("Card", &ask->transform(), {480, 330})->transform();
    Title(card, title, "Title", 36);
    Body("Text", card, "", {440, 160}, {0, 20});
    // The two buttons span -210 to -10 and 10 to 210, which leaves a gap of 20 between them and 30
    // to each edge of the 480 wide card.
    Button("btnYes", card, ButtonKind::Primary, {200, 64}, {-110, -115}, yes);
    Button("btnNo", card, ButtonKind::Secondary, {200, 64}, {110, -115}, "CANCEL");
    // Hidden once everything is built; the caller fills in "Text" and activates the returned
    // object to ask.
    ask->gameObject().SetActive(false);
    return &ask->gameObject();
}

Tandem::ZrButton* UiStyle::CloseButton(Platform::Transform* card, const std::string& name,
                                       const std::string& labelName) {
    Tandem::ZrButton* close = Button(name, card, kQuiet, kCloseSize, {}, "X", 30, labelName);
    // Button centres the face, so it is laid out again here: with anchor and pivot both in the
    // top-right corner, the negative offsets move it 12 inwards from each edge.
    Place(&close->gameObject(), {1, 1}, {1, 1}, kCloseSize, {-kMargin, -kMargin});
    return close;
}

Tandem::ZrButton* UiStyle::Button(const std::string& name, Platform::Transform* parent,
                                  Platform::Color color, Vector2 size, Vector2 position,
                                  const std::string& label, float fontSize,
                                  const std::string& labelName) {
    Platform::UiImage* face = Box(name, parent, color, size, position);
    // The label is a Caption, which lets the pointer through, so a press on the text reaches the
    // face that carries the ZrButton.
    Platform::Text* text = Caption(labelName, &face->transform(), label, fontSize, size, {});
    // Stretched rather than fixed, so the label still fits when the caller resizes the face.
    Fill(&text->gameObject());
    return face->gameObject().AddComponent<Tandem::ZrButton>();
}

Tandem::ZrButton* UiStyle::Button(const std::string& name, Platform::Transform* parent,
                                  ButtonKind kind, Vector2 size, Vector2 position,
                                  const std::string& label, float fontSize,
                                  const std::string& labelName) {
    return Button(name, parent, Face(kind), size, position, label, fontSize, labelName);
}

Platform::UiImage* UiStyle::VideoBadge(const std::string& name, Platform::Transform* parent,
                                       Vector2 position, const std::string& labelName,
                                       Platform::Color color, Vector2 size) {
    Platform::UiImage* badge = Deco(name, parent, color, size, position);
    // The font is 70% of the badge's height but at most kSmallFont: a 32 high badge would give
    // 22.4 and gets 20, while a 24 high one gets 16.8.
    const float font = size.y * 0.7f < kSmallFont ? size.y * 0.7f : kSmallFont;
    Caption(labelName, &badge->transform(), "AD", font, size, {});
    return badge;
}

Platform::UiImage* UiStyle::CornerBadge(Platform::Transform* button, Vector2 buttonSize) {
    // Inside the button's right edge, so the badge never leaves the card the button is on.
    const Vector2 at{buttonSize.x * 0.5f - kBadgeSize.x * 0.5f - 6,
                     buttonSize.y * 0.5f - kBadgeSize.y * 0.5f - 6};
    // `at` is measured from the button's centre. On a 320 x 96 button it is {124, 26}, which puts
    // the badge's right and top edges at 154 and 42, each 6 inside the button.
    return VideoBadge("AdBadge", button, at);
}

Platform::Text* UiStyle::PriceTag(Platform::Transform* parent, const std::string& iconName,
                                  const std::string& textName, bool diamond, float fontSize,
                                  float width, Vector2 position, const std::string& text) {
    // Icon, gap and amount share `width` from left to right. With font 40, width 200 and position
    // x 0, the icon is 36 wide and centred at -82, and the amount is 156 wide, from -56 to 100.
    const float icon = fontSize * 0.9f;
    const float gap = 8;
    const float left = position.x - width * 0.5f;
    // The currency's picture; without one a gold square, or a turned cyan one for diamonds.
    Platform::UiImage* badge = Deco(iconName, parent, diamond ? kDiamond : kCoin, {icon, icon},
                                    {left + icon * 0.5f, position.y});
    CurrencyIcon::Show(badge, diamond ? Tandem::CurrencyType::Diamond : Tandem::CurrencyType::Cash);
    // This has to follow CurrencyIcon::Show, because the missing sprite is what selects the drawn
    // diamond. A cash icon without a sprite stays the upright gold square.
    if (diamond && badge->GetSprite().Empty()) {
        // Turned by 45 degrees, a square is about 1.41 times as wide: a 36 icon gives a side of
        // 27, which reaches about 38 across, close to the icon's own width.
        const float side = icon * 0.75f;  // a turned square reaches further
        Place(&badge->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {side, side},
              {left + icon * 0.5f, position.y});
        badge->transform().SetLocalEulerAngles({0, 0, 45});
    }
    const float textWidth = width - icon - gap;
    Platform::Text* amount = Caption(textName, parent, text, fontSize, {textWidth, fontSize + 16},
                                     {left + icon + gap + textWidth * 0.5f, position.y});
    // Left alignment keeps the amount next to its icon; a short number leaves the spare width on
    // the right.
    amount->SetAlignment(Platform::TextAlign::Left);
    return amount;
}

Platform::UiImage* UiStyle::FramedIcon(const std::string& name, Platform::Transform* parent,
                                       Platform::Color color, Vector2 size, Vector2 position) {
    // The frame is created first so that it is drawn behind the icon, and shows 10 on each side.
    // It is a sibling, not the parent, so moving or hiding the returned icon leaves the frame
    // where it is.
    Deco(name + "Frame", parent, kRow, {size.x + 20, size.y + 20}, position);
    return Deco(name, parent, color, size, position);
}

Platform::UiImage* UiStyle::ListRow(const std::string& name, Platform::Transform* row,
                                    Vector2 size) {
    Platform::UiImage* face = Box(name, row, kRow, size);
    // The face takes its row's size from here on, so `size` does not limit it. Add it before the
    // row's other content, which is then drawn over it.
    Fill(&face->gameObject());
    return face;
}

Platform::UiImage* UiStyle::ProgressBar(const std::string& trackName, Platform::Transform* parent,
                                        Vector2 size) {
    Platform::UiImage* track = Deco(trackName, parent, kTrack, size);
    Platform::UiImage* fill = Deco("fill", &track->transform(), kAccent, size);
    Fill(&fill->gameObject());
    // Progress is shown by revealing part of the image, so the fill keeps the track's full size at
    // any amount.
    fill->SetFillMethod(Platform::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    // Returns the fill, not the track, since the fill is what the caller updates; the bar starts
    // empty.
    return fill;
}

Tandem::WindowInfo* UiStyle::PopupInfo(Platform::GameObject* win, Tandem::OpenAnimType close) {
    // Each call adds another WindowInfo, so call this once per window, and not in addition to
    // FinishStagePopup, which already does. The returned settings can still be changed by the
    // caller.
    auto* info = win->AddComponent<Tandem::WindowInfo>();
    info->windowType = Tandem::WindowType::Modal;
    info->mask = true;
    info->openAnimType = Tandem::OpenAnimType::ScaleAndAlpha;
    info->closeAnimType = close;
    info->animTime = 0.25f;
    return info;
}

}  // namespace Pylon
