#pragma once

#include "meta/shop/RefShop.h"

namespace Tandem {

// One shop item as the player buys it. Purchases are not recorded: an item can be bought
// again at any time.
class ShopItemInfo {
public:
    explicit ShopItemInfo(const RefShop* row) : mRefShop(row) {}

    // The diamond balance covers the price.
    bool CanUnlocked() const;
    // Buys the item: without enough diamonds only the toast "Diamond Not Enought "; otherwise
    // pays the price, then a time warp adds "Value" seconds of base income in coins and a
    // boost opens the profit buff for "Value" seconds, and the ad-free item grants "Value"
    // seconds more of the ad-free state, each with its toast.
    void Unlock() const;

    const RefShop* mRefShop;  // its row in RefShop::cacheMap; never null

private:
    void GrantNoAd() const;
};

}  // namespace Tandem
