/*
 * Finds the flying reward and the fly buttons in InitCtrl and then passes each later hook on to
 * them, the reward view first. The views are held by handle and checked at each call, so a
 * destroyed or absent one is skipped.
 */
#include "ui/fly/FlyWrapperWindow.h"

#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "ui/fly/FlyBtnView.h"
#include "ui/fly/FlyRewardView.h"

namespace Tandem {

void FlyWrapperWindow::InitCtrl() {
    flyRewardProxy = Util::GetChildControl<FlyRewardView>(gameObject(), kFlyRewardPath);
    if (FlyRewardView* view = flyRewardProxy.Get()) {
        view->InitCtrl();
    } else {
        Platform::Log::Error("FlyWrapperWindow has no {0}", kFlyRewardPath);
    }
    // Cleared so that a repeated InitCtrl does not list a button twice.
    mFlyBtnViews.clear();
    if (Platform::Transform* btns = gameObject().transform().Find(kFlyBtnsPath)) {
        for (FlyBtnView* btn : btns->gameObject().GetComponentsInChildren<FlyBtnView>(true)) {
            mFlyBtnViews.emplace_back(btn);
        }
    }
}

void FlyWrapperWindow::OnOpen() {
    if (FlyRewardView* view = flyRewardProxy.Get()) view->OnOpen();
    for (const auto& handle : mFlyBtnViews) {
        if (FlyBtnView* btn = handle.Get()) btn->OnOpen();
    }
}

void FlyWrapperWindow::OnClose() {
    if (FlyRewardView* view = flyRewardProxy.Get()) view->OnClose();
    for (const auto& handle : mFlyBtnViews) {
        if (FlyBtnView* btn = handle.Get()) btn->OnClose();
    }
    // The views are closed before the window that holds them.
    BaseWindow::OnClose();
}

void FlyWrapperWindow::LogicUpdate() {
    if (FlyRewardView* view = flyRewardProxy.Get()) view->LogicUpdate();
    for (const auto& handle : mFlyBtnViews) {
        if (FlyBtnView* btn = handle.Get()) btn->LogicUpdate();
    }
}

}  // namespace Tandem
