/*
 * Shared pieces for putting a tip window together. A caller starts with Card, adds buttons, icons
 * and text to the transform it returns, and ends by passing the root to Finish, which sets up the
 * popup's window info.
 */
#include "content/ui/TipWindowParts.h"

#include "content/ui/FightWindowParts.h"
#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/WindowInfo.h"
#include "ui/ZrButton.h"

namespace Pylon {

using Platform::Vector2;

Platform::Transform* TipWindowParts::Card(const std::string& name, Platform::Transform* parent,
                                          Platform::GameObject*& root) {
    // Gives the caller the outer object, which Finish needs; any earlier value of `root` is
    // overwritten. The return value is the panel instead, so children are placed from the card's
    // centre, itself 30 above that of "Root".
    root = UiStyle::WindowRoot(name, parent);
    Platform::GameObject* inner = UiStyle::WindowRoot("Root", &root->transform());
    Platform::UiImage* bg =
        UiStyle::Box("BG", &inner->transform(), UiStyle::kPanel, kCardSize, {0, 30});
    return &bg->transform();
}

Tandem::ZrButton* TipWindowParts::CloseButton(Platform::Transform* card) {
    Platform::UiImage* face = UiStyle::Box("btnClose", card, kClose, {56, 56});
    // Pins the button's top right corner 12 inside the card's, whatever the card's size.
    UiStyle::Place(&face->gameObject(), {1, 1}, {1, 1}, {56, 56}, {-12, -12});
    UiStyle::Label("Text", &face->transform(), "X", 30, {56, 56});
    return face->gameObject().AddComponent<Tandem::ZrButton>();
}

Tandem::ZrButton* TipWindowParts::LabelButton(const std::string& name, Platform::Transform* parent,
                                              const std::string& label, Platform::Color face,
                                              Vector2 size, Vector2 position) {
    Platform::UiImage* img = UiStyle::Box(name, parent, face, size, position);
    UiStyle::Label("Text", &img->transform(), label, 32, size);
    return img->gameObject().AddComponent<Tandem::ZrButton>();
}

Platform::UiImage* TipWindowParts::Icon(const std::string& name, Platform::Transform* parent,
                                        Platform::Color color, Vector2 size, Vector2 position) {
    // The frame is made first so that it lies behind the icon, and is 10 wider on each side: a 96
    // icon gets a 116 frame. They are siblings, so moving the returned icon leaves the frame where
    // it is.
    Platform::UiImage* frame =
        UiStyle::Box(name + "Frame", parent, kIconFrame, {size.x + 20, size.y + 20}, position);
    frame->SetRaycastTarget(false);
    Platform::UiImage* icon = UiStyle::Box(name, parent, color, size, position);
    icon->SetRaycastTarget(false);
    return icon;
}

Platform::Text* TipWindowParts::Body(const std::string& name, Platform::Transform* parent,
                                     const std::string& text, Vector2 size, Vector2 position) {
    Platform::Text* body = UiStyle::Label(name, parent, text, 24, size, position);
    body->SetColor(UiStyle::kTextDim);
    return body;
}

void TipWindowParts::Finish(Platform::GameObject* root) {
    Tandem::WindowInfo* info = FightWindowParts::PopupInfo(root);
    // Set after PopupInfo, which supplies the info object, so this close animation is the one that
    // stays.
    info->closeAnimType = Tandem::OpenAnimType::Alpha;
}

}  // namespace Pylon
