#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace Tandem {

// Says why a button does nothing: a press on the button of this object while it is not
// interactable shows mWhy as a toast ("Not enough coins"). An interactable button, or an
// empty mWhy, says nothing; the button itself still takes no part in the press.
class RefusalTip : public Platform::Component, public Platform::IPointerClickHandler {
public:
    std::string mWhy;  // the reason shown on a refused press; empty: nothing

    // The tip of `object`, added when missing.
    static RefusalTip* On(Platform::GameObject& object);

    void OnPointerClick(Platform::PointerEventData& data) override;
};

}  // namespace Tandem
