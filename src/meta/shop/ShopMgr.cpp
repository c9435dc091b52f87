/*
 * Sorts the usable rows of the shop table into lists by item kind.
 */
#include "meta/shop/ShopMgr.h"

#include "platform/Log.h"

namespace Tandem {

void ShopMgr::Init() {
    // Emptied first, so a repeated Init() does not list items twice.
    Clear();
    for (const auto& [key, row] : RefShop::cacheMap) {
        if (row.Param < 0 || row.Value <= 0) {
            Platform::Log::Error("ShopMgr skips item {0}: price {1} or value {2} out of range", key,
                                 row.Param, row.Value);
            continue;
        }
        // Keeps the row's address, so the table must outlive these lists.
        mItemInfoDic[row.Type].emplace_back(&row);
    }
}

const std::vector<ShopItemInfo>& ShopMgr::GetTypeList(ItemType itemType) const {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<ShopItemInfo> kNone;
    auto it = mItemInfoDic.find(itemType);
    return it == mItemInfoDic.end() ? kNone : it->second;
}

}  // namespace Tandem
