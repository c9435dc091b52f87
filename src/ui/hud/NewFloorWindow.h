#pragma once

#include <string>

#include "platform/Object.h"
#include "ui/base/BaseWindowWrapper.h"

namespace Tandem {

class ModelShowView;
class ZrButton;

// The new-hero announcement: opened by the roster when a merge makes a hero of a level nobody
// owned before; it shows that hero's model turning. OK shows an interstitial, gives the model
// back to the pool and closes.
//   NewFloorWindow::Instance()->OpenWindow(ProjectResPath("Hero/" + row.PrefabName), false);
class NewFloorWindow : public BaseWindowWrapper<NewFloorWindow> {
public:
    using BaseWindowWrapper<NewFloorWindow>::OpenWindow;

    Platform::Handle<ZrButton> btnOK;                // "Root/BG/btnOK"
    Platform::Handle<ModelShowView> mModelShowView;  // "Root/BG/Stage"

    // Shows the model at resource path `path`, turning, and opens the window once no pop-up
    // stands in front (ModalQueue). `showAD` is not used.
    void OpenWindow(const std::string& path, bool showAD);

    void InitCtrl() override;
    void InitMsg() override;

    void OnOKClick();

private:
    void Show(const std::string& path);  // fills the stage and opens, now
};

}  // namespace Tandem
