/*
 * Drives one shop item: finds its controls by path, shows or hides it, and passes a press on to
 * the item's purchase. SetData stores the item and activates the object before it calls Refresh,
 * so overrides can read info there.
 */
#include "ui/base/GroupItemView.h"

#include <string>

#include "core/Toast.h"
#include "economy/Util.h"
#include "meta/shop/ShopItemInfo.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/base/ZrButton.h"

namespace Tandem {

GroupItemView::GroupItemView(Platform::GameObject& item)
    : ItemGO(&item),
      Trans(&item.transform()),
      txtTitle(Util::GetChildControl<Platform::Text>(item, "BG/txtCount")),
      imgIcon(Util::GetChildControl<Platform::UiImage>(item, "BG/bg/icon (1)")),
      txtMul(Util::GetChildControl<Platform::Text>(item, "BG/bg/txtMul")),
      button(Util::GetChildControl<ZrButton>(item, "BG/btnBuy")),
      txtCost(Util::GetChildControl<Platform::Text>(item, "BG/btnBuy/txtCount")) {
    // Unbound with the view (mClick).
    if (ZrButton* buy = button.Get()) {
        mClick = buy->onClick().AddListener([this] { OnClick(); });
    }
}

GroupItemView::~GroupItemView() = default;

void GroupItemView::SetData(const ShopItemInfo& item) {
    // Only the address is kept, so the item must outlive the view or be dropped through Clear
    // first.
    info = &item;
    if (Platform::GameObject* go = ItemGO.Get()) go->SetActive(true);
    Refresh();
}

void GroupItemView::Clear() {
    info = nullptr;
    if (Platform::GameObject* go = ItemGO.Get()) go->SetActive(false);
}

void GroupItemView::OnClick() {
    // After Clear, or before the first SetData, there is no item and a press does nothing.
    if (!info) return;
    if (info->CanUnlocked()) {
        info->Unlock();
        Platform::Log::Info("Shop Item Unlocked");
    } else {
        Toast::Show("Not much diamonds");
    }
}

void GroupItemView::SetText(const Platform::Handle<Platform::Text>& text,
                            const std::string& value) {
    if (Platform::Text* t = text.Get()) t->SetText(value);
}

}  // namespace Tandem
