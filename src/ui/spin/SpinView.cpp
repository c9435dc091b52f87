/*
 * Displays one prize on a wheel segment: SetData turns the item to its angle, fills in the icon
 * and amount by reward type, and then sets both upright again. Clear hides the item but keeps its
 * controls, so a later SetData can reuse it.
 */
#include "ui/spin/SpinView.h"

#include <string>

#include "economy/DataMgr.h"
#include "economy/Util.h"
#include "meta/spin/SpinInfo.h"
#include "platform/GameObject.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "presentation/IconImage.h"
#include "ui/spin/UprightLabel.h"

namespace Tandem {
namespace {

// Icon colours, so the currency reads even without its picture.
constexpr Platform::Color kCoinTint{1.f, 0.80f, 0.15f, 1.f};
constexpr Platform::Color kDiamondTint{0.35f, 0.85f, 1.f, 1.f};

}  // namespace

SpinView::SpinView(Platform::GameObject& item)
    : ItemGO(&item),
      imgIcon(Util::GetChildControl<Platform::UiImage>(item, "Image")),
      txtCount(Util::GetChildControl<Platform::Text>(item, "Text")) {}

void SpinView::SetData(const SpinInfo& info, float angleDegrees) {
    Platform::GameObject* go = ItemGO.Get();
    if (!go) return;
    // Only the address is kept, so the info must outlive this view's use of it, until the next
    // SetData or Clear.
    spinInfo = &info;
    angle = angleDegrees;
    go->transform().SetLocalEulerAngles({0, 0, angle});
    DataMgr* data = DataMgr::Instance();
    Platform::UiImage* icon = imgIcon.Get();
    Platform::Text* count = txtCount.Get();
    const RewardType type = info.refSpin->Reward;
    if (type == RewardType::Coin) {
        IconImage::Show(icon, Platform::Sprite::FromPath(data->Sprite_Coin), kCoinTint);
        if (count) count->SetText(Util::ShortStr(info.GetRewardValue(), data->mShowDecimal));
    } else if (type == RewardType::Diamond) {
        IconImage::Show(icon, Platform::Sprite::FromPath(data->Sprite_Diamond), kDiamondTint);
        if (count) count->SetText(std::to_string(info.refSpin->Value));
    }
    go->SetActive(true);
    // The prize reads upright whatever the segment's angle, also while the wheel turns.
    for (Platform::Component* part :
         {static_cast<Platform::Component*>(icon), static_cast<Platform::Component*>(count)}) {
        // Either control may be missing; a null pointer stays null through the casts above and is
        // skipped here.
        if (!part) continue;
        Platform::GameObject& object = part->gameObject();
        // SetData can run repeatedly on the same item, so an existing component is reused instead
        // of adding another.
        UprightLabel* upright = object.GetComponent<UprightLabel>();
        if (!upright) upright = object.AddComponent<UprightLabel>();
        // This has to follow the rotation above, because turning the item turns its children with
        // it.
        upright->Straighten();
    }
}

void SpinView::Clear() {
    spinInfo = nullptr;
    if (Platform::GameObject* go = ItemGO.Get()) go->SetActive(false);
}

}  // namespace Tandem
