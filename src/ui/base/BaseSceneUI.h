#pragma once

#include "platform/Component.h"

namespace Tandem {

// The base of panels that live in the scene rather than being windows: shown and hidden by
// hand, with hooks for subclasses.
class BaseSceneUI : public Platform::Component {
public:
    bool mIsShow = false;  // the panel is shown

    // mIsShow from the object's active flag (OnShow if shown), then OnStart.
    void Start() override;
    // Showing a shown panel logs a warning and shows it again.
    void Show();
    void Hide();

protected:
    virtual void OnStart() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
};

}  // namespace Tandem
