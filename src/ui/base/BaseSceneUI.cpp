/*
 * Tracks whether a scene UI is shown and calls OnShow or OnHide after each change; Start takes the
 * first state from the object itself.
 */
#include "ui/base/BaseSceneUI.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace Tandem {

void BaseSceneUI::Start() {
    mIsShow = gameObject().ActiveSelf();
    if (mIsShow) OnShow();
    OnStart();
}

void BaseSceneUI::Show() {
    // A repeated Show warns but still runs OnShow, so overrides must cope with that.
    if (mIsShow) Platform::Log::Warning("BaseSceneUI " + gameObject().Name() + " Show Again");
    gameObject().SetActive(true);
    mIsShow = true;
    OnShow();
}

void BaseSceneUI::Hide() {
    gameObject().SetActive(false);
    mIsShow = false;
    OnHide();
}

}  // namespace Tandem
