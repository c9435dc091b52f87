#pragma once

#include <cstdint>
#include <string>

#include "tables/RefRow.h"

namespace Tandem {

// The kinds of shop item: an instant amount of income, a timed profit buff, or a timed
// ad-free state ("Value" seconds of it).
enum class ItemType : int32_t {
    TimeWarp = 0,
    Boost = 1,
    NoAd = 2,
};

// One shop item (table refdata/shop, key "ItemId"), paid with diamonds.
class RefShop : public RefRow<RefShop> {
public:
    static constexpr EnumName<ItemType> kItemTypeNames[] = {
        {"TimeWarp", ItemType::TimeWarp},
        {"Boost", ItemType::Boost},
        {"NoAd", ItemType::NoAd},
    };

    std::string GetFirstKeyName() const override { return "ItemId"; }
    void LoadByLine(const RefCells& _value, int _line) override;

    // The row of `key`, or null after the error "error RefShop key:<key>".
    static const RefShop* GetRef(int32_t key);

    int32_t ItemId = 0;                  // the key
    ItemType Type = ItemType::TimeWarp;  // "ItemType": its group in the shop
    int32_t Param = 0;                   // price in diamonds
    int32_t Value = 0;                   // seconds of income (time warp) or of profit buff (boost)
    std::string Desc;                    // shown on the item
};

}  // namespace Tandem
