/*
 * Fixes the shared shop group to the time-warp kind and supplies its view class, while the base
 * class does the listing, copying and placing of the items.
 */
#pragma once

#include <memory>
#include <string>

#include "ui/shop/ShopGroupView.h"
#include "ui/shop/TimeWarpView.h"

namespace Tandem {

// The shop's time-warp items.
class TimeWarpGroup : public ShopGroupView {
public:
    TimeWarpGroup(Platform::GameObject& group, std::string itemTemplate, Platform::Vector2 itemStep)
        : ShopGroupView(group, ItemType::TimeWarp, std::move(itemTemplate), itemStep) {}

protected:
    std::unique_ptr<GroupItemView> MakeView(Platform::GameObject& item) override {
        return std::make_unique<TimeWarpView>(item);
    }
};

}  // namespace Tandem
