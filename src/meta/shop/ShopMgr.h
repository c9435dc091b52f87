#pragma once

#include <map>
#include <vector>

#include "core/LogicSingleton.h"
#include "meta/shop/RefShop.h"
#include "meta/shop/ShopItemInfo.h"

namespace Tandem {

// The shop's items grouped by kind, in table order. Created by the launcher only under
// mEnableShop, after the shop table has loaded; keeps no state of its own.
//
//   for (const ShopItemInfo& item : ShopMgr::Instance()->GetTypeList(ItemType::Boost)) ...
class ShopMgr : public LogicSingleton<ShopMgr> {
public:
    // Groups every row of the shop table. A row with a negative price or no positive "Value"
    // would hand out diamonds or sell nothing: it is left out with an error.
    void Init() override;
    void Clear() { mItemInfoDic.clear(); }

    // The stored list of a kind (not a copy); an empty list for a kind without items.
    const std::vector<ShopItemInfo>& GetTypeList(ItemType itemType) const;

    std::map<ItemType, std::vector<ShopItemInfo>> mItemInfoDic;  // items by kind
};

}  // namespace Tandem
