#pragma once

#include "platform/Object.h"
#include "ui/base/BaseWindowWrapper.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace Tandem {

class ZrButton;

// The offer to move on to the next world once this one is complete: the enter button unlocks
// it through the factory registry and the window stays open. No game code opens it.
//   NewWorldWindow::Instance()->OpenWindow(canUnlock, cost);
class NewWorldWindow : public BaseWindowWrapper<NewWorldWindow> {
public:
    using BaseWindowWrapper<NewWorldWindow>::OpenWindow;

    static constexpr const char* kInfoText = "COMPLETE World\nTO ENTER\nNext World!";

    Platform::Handle<Platform::Text> mTextInfo;  // "Root/BG/txtInfo"
    Platform::Handle<ZrButton> mBtnEnter;        // "Root/BG/btnEnter"; usable only when affordable
    Platform::Handle<Platform::Text> mTextCost;  // "Root/BG/btnEnter/txtCost"

    // Opens the window with the enter button usable only when `canUnlock`, showing the cost.
    void OpenWindow(bool canUnlock, double unlockCost);

    void InitCtrl() override;
    void InitMsg() override;

    void OnEnterClick();
};

}  // namespace Tandem
