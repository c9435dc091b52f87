#pragma once

#include "platform/Object.h"
#include "platform/ui/Button.h"
#include "ui/base/CostBtn.h"

namespace Tandem {

// A priced action on a plain button; shows "MaxLevel" at the action's maximum.
class FreeBtn : public CostBtn {
public:
    Platform::Handle<Platform::Button> btnMain;

protected:
    Platform::Selectable* MainSelectable() const override { return btnMain.Get(); }
    Platform::UiEvent<>* MainClick() const override {
        Platform::Button* b = btnMain.Get();
        return b ? &b->OnClick() : nullptr;
    }
    const char* MaxText() const override { return "MaxLevel"; }
};

}  // namespace Tandem
