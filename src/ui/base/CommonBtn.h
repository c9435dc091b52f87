#pragma once

#include "platform/Object.h"
#include "ui/base/CostBtn.h"
#include "ui/base/ZrButton.h"

namespace Platform {
class Text;
}

namespace Tandem {

// A priced action on a ZrButton, with a description and a sub-description; shows "Max" at
// the action's maximum.
class CommonBtn : public CostBtn {
public:
    Platform::Handle<ZrButton> btnMain;
    Platform::Handle<Platform::Text> txtDesc;     // optional
    Platform::Handle<Platform::Text> txtSubDesc;  // optional

protected:
    Platform::Selectable* MainSelectable() const override { return btnMain.Get(); }
    Platform::UiEvent<>* MainClick() const override {
        ZrButton* b = btnMain.Get();
        return b ? &b->onClick() : nullptr;
    }
    const char* MaxText() const override { return "Max"; }
};

}  // namespace Tandem
