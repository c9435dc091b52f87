#pragma once

#include "battle/roster/RefLoop.h"
#include "platform/Object.h"
#include "ui/base/BaseWindowWrapper.h"

namespace Platform {
class Text;
}

namespace Tandem {
class ModelShowView;
class ZrButton;
}  // namespace Tandem

namespace Pylon {

class RefHero;

// Announces a higher default summon level after a boss level: the old and the new hero level
// side by side, each with its model. Opened by the roster's level rise, over the end window.
class UpgradeLevelWindow : public Tandem::BaseWindowWrapper<UpgradeLevelWindow> {
public:
    Platform::Handle<Platform::Text> mTxtCurLevel;   // "LEVEL {0}" of the old summon level
    Platform::Handle<Platform::Text> mTxtNextLevel;  // "LEVEL {0}" of the new one
    Platform::Handle<Tandem::ModelShowView> mModelCur;
    Platform::Handle<Tandem::ModelShowView> mModelNext;
    Platform::Handle<Tandem::ZrButton> mBtnOK;

    // Opens the window for two hero-table rows (logs "OpenUpgradeLevelWindow {0} {1}"). A
    // missing row leaves its side empty. It opens once no pop-up stands in front (ModalQueue).
    static void OpenWindow(const RefPtr<RefHero>& cur, const RefPtr<RefHero>& next);

    void InitCtrl() override;
    // OK: the models go back to the pool and the window closes.
    void OnBtnOK();

private:
    void Show(const RefHero* cur, const RefHero* next);
};

}  // namespace Pylon
