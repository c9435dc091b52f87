/*
 * Assembles a priced button: one object carries the face image, the ZrButton and the CommonBtn
 * view, and its children are the texts, the coin and the video badge. Create builds the children
 * first and then hands their pointers to the view, which is what callers get back. Build wraps
 * Create with a fixed name and no description, to fit the template registry.
 */
#include "content/ui/CommonBtnTemplate.h"

#include "content/ui/CurrencyIcon.h"
#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/base/CommonBtn.h"
#include "ui/base/ZrButton.h"

namespace Pylon {

Tandem::CommonBtn* CommonBtnTemplate::Create(const std::string& name, Platform::Transform* parent,
                                             const std::string& desc) {
    Platform::UiImage* face = UiStyle::Box(name, parent, UiStyle::kAccent, {300, 110});
    Platform::Transform* t = &face->transform();
    auto* button = face->gameObject().AddComponent<Tandem::ZrButton>();

    Platform::Text* txtDesc = UiStyle::Label("TxtDesc", t, desc, 30, {280, 40}, {0, 24});
    Platform::Text* txtSubDesc = UiStyle::Label("TxtSubDesc", t, "", 18, {280, 24}, {0, -2});
    txtSubDesc->SetColor(UiStyle::kTextDim);
    // The coin's right edge is at -42 + 14 = -28 and the cost's box starts at 50 - 75 = -25, so
    // the left-aligned price begins just beside the coin whatever its length.
    Platform::UiImage* coin = UiStyle::Box("ImgCoin", t, UiStyle::kCoin, {28, 28}, {-42, -30});
    CurrencyIcon::Show(coin, Tandem::CurrencyType::Cash)->SetRaycastTarget(false);
    Platform::Text* txtCost = UiStyle::Label("TxtCost", t, "0", 26, {150, 36}, {50, -30});
    txtCost->SetAlignment(Platform::TextAlign::Left);

    // Centred on the price row's height and wide enough to hide both coin and cost, so the price
    // needs no hiding of its own.
    Platform::UiImage* badge = UiStyle::Box("ADInfo", t, UiStyle::kAdBadge, {280, 40}, {0, -30});
    badge->SetRaycastTarget(false);
    UiStyle::Label("AdIcon", &badge->transform(), "AD", 22, {60, 36}, {-100, 0});
    Platform::Text* txtAdDesc =
        UiStyle::Label("TxtAdDesc", &badge->transform(), "", 24, {180, 36}, {30, 0});
    badge->gameObject().SetActive(false);

    auto* view = face->gameObject().AddComponent<Tandem::CommonBtn>();
    view->btnMain = button;
    view->txtDesc = txtDesc;
    view->txtSubDesc = txtSubDesc;
    view->txtCost = txtCost;
    view->txtAdDesc = txtAdDesc;
    // The whole badge, so that switching this one object shows or hides "AdIcon" and the video
    // text together.
    view->goADInfo = &badge->gameObject();
    return view;
}

Platform::GameObject* CommonBtnTemplate::Build(Platform::Transform* parent) {
    return &Create("CommonBtn", parent, "")->gameObject();
}

void CommonBtnTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon
