#pragma once

namespace Platform {
class Transform;
}

namespace Tandem {
class ProfitBtn;
}

namespace Pylon {

// The head-up display's profit offer: a dark button "PROFIT x2" with the video badge in its
// corner, as wide as the side buttons, under the coin counter at the top left. Its description
// and time texts sit along the bottom edge (the view hides them while offering).
class ProfitBtnTemplate {
public:
    static Tandem::ProfitBtn* Create(Platform::Transform* parent);
};

}  // namespace Pylon
