#include "content/ui/FightWindowParts.h"

#include "battle/GameViewMgr.h"
#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/WindowInfo.h"
#include "ui/ZrButton.h"

namespace Pylon {

using Platform::Vector2;

Tandem::ZrButton* FightWindowParts::Button(const std::string& name, Platform::Transform* parent,
                                           Platform::Color face, Vector2 anchor, Vector2 pivot,
                                           Vector2 size, Vector2 position, const std::string& label,
                                           float fontSize) {
    Platform::UiImage* img = UiStyle::Box(name, parent, face, size);
    UiStyle::Place(&img->gameObject(), anchor, pivot, size, position);
    Platform::Text* text = UiStyle::Label("Label", &img->transform(), label, fontSize, size);
    UiStyle::Fill(&text->gameObject());
    return img->gameObject().AddComponent<Tandem::ZrButton>();
}

Platform::UiImage* FightWindowParts::Deco(const std::string& name, Platform::Transform* parent,
                                          Platform::Color color, Vector2 size, Vector2 position) {
    Platform::UiImage* img = UiStyle::Box(name, parent, color, size, position);
    img->SetRaycastTarget(false);
    return img;
}

Platform::Text* FightWindowParts::Title(const std::string& name, Platform::Transform* parent,
                                        const std::string& text, float fontSize, Vector2 anchor,
                                        Vector2 pivot, Vector2 size, Vector2 position) {
    Platform::Text* label = UiStyle::Label(name, parent, text, fontSize, size);
    UiStyle::Place(&label->gameObject(), anchor, pivot, size, position);
    return label;
}

Tandem::WindowInfo* FightWindowParts::FlowInfo(Platform::GameObject* root, bool blockCtrl) {
    auto* info = root->AddComponent<Tandem::WindowInfo>();
    info->group = GameViewMgr::kFightWindowGroup;
    info->mBlockCtrl = blockCtrl;
    return info;
}

Tandem::WindowInfo* FightWindowParts::PopupInfo(Platform::GameObject* root) {
    auto* info = root->AddComponent<Tandem::WindowInfo>();
    info->windowType = Tandem::WindowType::Modal;
    info->mask = true;
    info->openAnimType = Tandem::OpenAnimType::ScaleAndAlpha;
    info->animTime = 0.25f;
    return info;
}

}  // namespace Pylon
