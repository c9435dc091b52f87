/*
 * Keeps a pool of item views in step with the shop manager's lists. RefreshList gathers the items,
 * gives each the view at the same index, makes a view through CopyItem and the subclass's MakeView
 * when the pool is too short, and clears the surplus. Views are kept between refreshes, so the
 * pool only grows.
 */
#include "ui/shop/ShopGroupView.h"

#include "economy/Util.h"
#include "meta/shop/ShopMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tandem {

ShopGroupView::ShopGroupView(Platform::GameObject& group, ItemType type, std::string itemTemplate,
                             Platform::Vector2 itemStep, std::optional<ItemType> also)
    : ItemGO(&group),
      txtTitle(Util::GetChildControl<Platform::Text>(group, "title/Text")),
      itemType(type),
      alsoType(also),
      mItemTemplate(std::move(itemTemplate)),
      mItemStep(itemStep) {
    if (Platform::Transform* temp = group.transform().Find("plane/item")) {
        itemTemp = &temp->gameObject();
        temp->gameObject().SetActive(false);
    } else {
        Platform::Log::Error("ShopGroupView {0} has no item template at plane/item", group.Name());
    }
}

void ShopGroupView::RefreshList() {
    ShopMgr* shop = ShopMgr::Instance();
    // Only addresses are gathered, so the items behind GetTypeList must stay in place until
    // SetData has received them.
    std::vector<const ShopItemInfo*> items;
    if (shop) {
        for (const ShopItemInfo& item : shop->GetTypeList(itemType)) items.push_back(&item);
        if (alsoType) {
            for (const ShopItemInfo& item : shop->GetTypeList(*alsoType)) items.push_back(&item);
        }
    }
    for (size_t i = 0; i < items.size(); ++i) {
        if (i == viewList.size()) {
            Platform::GameObject* copy = CopyItem(i);
            // Without a copy there is no view to fill, so the remaining items are left out.
            if (!copy) break;
            viewList.push_back(MakeView(*copy));
        }
        viewList[i]->SetData(*items[i]);
    }
    // With five views and three items, views 3 and 4 are cleared and stay ready for a longer list.
    for (size_t i = items.size(); i < viewList.size(); ++i) viewList[i]->Clear();
}

Platform::GameObject* ShopGroupView::CopyItem(size_t index) {
    Platform::GameObject* temp = itemTemp.Get();
    if (!temp) return nullptr;
    Platform::GameObject* copy =
        Platform::Templates::Instantiate(mItemTemplate, temp->transform().Parent());
    if (!copy) return nullptr;  // Instantiate logged the unknown asset
    auto* from = temp->GetComponent<Platform::RectTransform>();
    auto* to = copy->GetComponent<Platform::RectTransform>();
    if (from && to) {
        const float n = static_cast<float>(index);
        // Index 0 lands exactly on the hidden template's place; index 2 lies two steps further.
        to->SetAnchoredPosition(from->AnchoredPosition() + mItemStep * n);
    }
    copy->SetActive(true);
    return copy;
}

}  // namespace Tandem
