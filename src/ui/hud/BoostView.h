#pragma once

#include "ui/base/GroupItemView.h"

namespace Tandem {

// A boost item: the doubled profit ("X2"), how long it lasts and its price.
class BoostView : public GroupItemView {
public:
    static constexpr const char* kIconPath = "RefTextures/Icon_Shop_Boost";  // its picture

    using GroupItemView::GroupItemView;

    void Refresh() override;
};

}  // namespace Tandem
