#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta/shop/RefShop.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "ui/base/GroupItemView.h"

namespace Platform {
class GameObject;
class Text;
}  // namespace Platform

namespace Tandem {

// One group of the shop window: a title (child "title/Text") and the items of one kind, made
// from the hidden template item (child "plane/item"). The n-th item is a new copy of the item
// asset `itemTemplate` next to the template, `itemStep` further on than the one before.
class ShopGroupView {
public:
    // `alsoType`: a second kind listed after the first (the boosts list the ad-free items).
    ShopGroupView(Platform::GameObject& group, ItemType type, std::string itemTemplate,
                  Platform::Vector2 itemStep, std::optional<ItemType> alsoType = std::nullopt);
    virtual ~ShopGroupView() = default;
    ShopGroupView(const ShopGroupView&) = delete;
    ShopGroupView& operator=(const ShopGroupView&) = delete;

    // One view per item of the shop manager's list of this kind, reused or made on demand;
    // the views beyond the list are hidden.
    void RefreshList();

    Platform::Handle<Platform::GameObject> ItemGO;         // the group's panel
    Platform::Handle<Platform::Text> txtTitle;             // "title/Text"
    Platform::Handle<Platform::GameObject> itemTemp;       // "plane/item", hidden
    std::vector<std::unique_ptr<GroupItemView>> viewList;  // one per item shown so far, in order
    ItemType itemType;                                     // the kind this group lists
    std::optional<ItemType> alsoType;                      // and a second one after it

protected:
    // The view class of this group's items.
    virtual std::unique_ptr<GroupItemView> MakeView(Platform::GameObject& item) = 0;

private:
    // A new copy of the item beside the template, at place `index`; null when it cannot be made.
    Platform::GameObject* CopyItem(size_t index);

    std::string mItemTemplate;    // asset of one item
    Platform::Vector2 mItemStep;  // offset from one item to the next
};

}  // namespace Tandem
