#pragma once

#include "ui/base/GroupItemView.h"

namespace Tandem {

// A time-warp item: shows the coins it pays now (its seconds of base income) and its price.
class TimeWarpView : public GroupItemView {
public:
    static constexpr int kCoinFlyCount = 20;  // coins flown on a purchase
    static constexpr const char* kIconPath = "RefTextures/Icon_Shop_TimeWarp";  // its picture

    using GroupItemView::GroupItemView;

    void Refresh() override;
    // Buys and flies coins from the item, or the toast "Not much diamonds".
    void OnClick() override;
};

}  // namespace Tandem
