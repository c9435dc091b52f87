#pragma once

#include <memory>
#include <string>

#include "ui/hud/BoostView.h"
#include "ui/shop/ShopGroupView.h"

namespace Tandem {

// The shop's boost items, and after them the ad-free items.
class BoostGroup : public ShopGroupView {
public:
    BoostGroup(Platform::GameObject& group, std::string itemTemplate, Platform::Vector2 itemStep)
        : ShopGroupView(group, ItemType::Boost, std::move(itemTemplate), itemStep, ItemType::NoAd) {
    }

protected:
    std::unique_ptr<GroupItemView> MakeView(Platform::GameObject& item) override {
        return std::make_unique<BoostView>(item);
    }
};

}  // namespace Tandem
