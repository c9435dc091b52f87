/*
 * Shows, hides and updates a button that leads back to a reward offer. OnOpen subscribes to the
 * tap and the message, then reads the current state from FlyMgr; from then on messages switch the
 * object and LogicUpdate refreshes the time. OnClose drops both subscriptions.
 */
#include "ui/fly/FlyBtnView.h"

#include "core/Send.h"
#include "economy/Util.h"
#include "meta/fly/FlyMgr.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/base/ZrButton.h"
#include "ui/fly/FlyRewardWindow.h"

namespace Tandem {

void FlyBtnView::OnOpen() {
    Platform::Handle<FlyBtnView> self(this);
    // Drops what an earlier open subscribed, so a repeated OnOpen does not handle a tap twice.
    mWhileOpen.Clear();
    if (ZrButton* btn = btnMain.Get()) {
        mWhileOpen += btn->onClick().AddListener([self] {
            if (FlyBtnView* view = self.Get()) view->OnClick();
        });
    }
    mWhileOpen += Send::Subscribe(SendType::ShowFlyBtn, [self](MsgArgs args) {
        const FlyRewardType* type = BroadcastCallBack::Arg<FlyRewardType>(args, 0);
        const bool* open = BroadcastCallBack::Arg<bool>(args, 1);
        FlyBtnView* view = self.Get();
        if (view && type && open) view->OnShowFlyBtn(*type, *open);
    });
    // An offer opened before the window: show it now.
    FlyMgr* fly = FlyMgr::Instance();
    // Hiding the object here leaves the subscriptions in place, so a later message can still show
    // it. Without a FlyMgr it starts hidden.
    gameObject().SetActive(fly && fly->GetFlyBtnLogic(mFlyRewardType).IsShowFlyBtn);
    RefreshLeftTime();
}

void FlyBtnView::OnClose() {
    mWhileOpen.Clear();
    gameObject().SetActive(false);
}

void FlyBtnView::LogicUpdate() {
    if (gameObject().ActiveSelf()) RefreshLeftTime();
}

void FlyBtnView::OnShowFlyBtn(FlyRewardType type, bool open) {
    if (type != mFlyRewardType) return;
    gameObject().SetActive(open);
    RefreshLeftTime();
}

void FlyBtnView::OnClick() {
    if (FlyRewardWindow* win = FlyRewardWindow::Instance()) win->OpenWindow(mFlyRewardType);
}

void FlyBtnView::RefreshLeftTime() {
    Platform::Text* txt = txtLeftTime.Get();
    // A missing text also yields null here, so one check covers both.
    FlyMgr* fly = txt ? FlyMgr::Instance() : nullptr;
    if (!fly) return;
    txt->SetText(Util::GetTimeDesc(fly->GetFlyBtnLogic(mFlyRewardType).mFlyBtnLeftTime(), true));
}

}  // namespace Tandem
