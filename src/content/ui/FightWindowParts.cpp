/*
 * Thin helpers over UiStyle for the fight windows. The widget helpers let UiStyle create the piece
 * and, where a caller needs its own anchor and pivot, place it again afterwards. The two settings
 * helpers return the WindowInfo so that a template can adjust it further.
 */
#include "content/ui/FightWindowParts.h"

#include "battle/floor/GameViewMgr.h"
#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/base/WindowInfo.h"
#include "ui/base/ZrButton.h"

namespace Pylon {

using Platform::Vector2;

Tandem::ZrButton* FightWindowParts::Button(const std::string& name, Platform::Transform* parent,
                                           Platform::Color face, Vector2 anchor, Vector2 pivot,
                                           Vector2 size, Vector2 position, const std::string& label,
                                           float fontSize) {
    // The position is left empty here because Place sets it below, together with the anchor and
    // pivot it is measured from.
    Tandem::ZrButton* button =
        UiStyle::Button(name, parent, face, size, {}, label, fontSize, "Label");
    UiStyle::Place(&button->gameObject(), anchor, pivot, size, position);
    return button;
}

Platform::UiImage* FightWindowParts::Deco(const std::string& name, Platform::Transform* parent,
                                          Platform::Color color, Vector2 size, Vector2 position) {
    return UiStyle::Deco(name, parent, color, size, position);
}

Platform::Text* FightWindowParts::Title(const std::string& name, Platform::Transform* parent,
                                        const std::string& text, float fontSize, Vector2 anchor,
                                        Vector2 pivot, Vector2 size, Vector2 position) {
    Platform::Text* label = UiStyle::Label(name, parent, text, fontSize, size);
    UiStyle::Place(&label->gameObject(), anchor, pivot, size, position);
    return label;
}

// Adds a new WindowInfo on each call, so call it once per window root. Fields other than the group
// and the input block keep their defaults until the caller sets them.
Tandem::WindowInfo* FightWindowParts::FlowInfo(Platform::GameObject* root, bool blockCtrl) {
    auto* info = root->AddComponent<Tandem::WindowInfo>();
    info->group = GameViewMgr::kFightWindowGroup;
    info->mBlockCtrl = blockCtrl;
    return info;
}

// For windows outside the fight flow: unlike FlowInfo, it assigns no fight group here.
Tandem::WindowInfo* FightWindowParts::PopupInfo(Platform::GameObject* root) {
    return UiStyle::PopupInfo(root, Tandem::OpenAnimType::None);
}

}  // namespace Pylon
