/*
 * Shows a message for a time, then fades it out and closes the window. Update adds frame time to
 * curTime until closeTime, then starts the fade and a delayed close, both kCloseDelay long. The
 * close button only moves curTime to the limit, so both ways of closing go through Update. An
 * active mCloseDelay marks the closing stage, in which Update no longer counts.
 */
#include "ui/hud/MsgTipWindow.h"

#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace Tandem {

void MsgTipWindow::ShowTip(const std::string& msg) {
    MsgTipWindow* win = Instance();
    if (!win) return;  // the window manager logged the missing asset
    if (Platform::Text* txt = win->txtTitle.Get()) txt->SetText(msg);
    OpenWindow();
}

void MsgTipWindow::InitCtrl() {
    txtTitle = Util::GetChildControl<Platform::Text>(gameObject(), "Panel/Title");
    btnClose = Util::GetChildControl<Platform::Button>(gameObject(), "Panel/BtnClose");
    if (Platform::Transform* panel = transform().Find("Panel")) {
        m_anim = Util::AddMissingComponent<Platform::CanvasGroup>(panel->gameObject());
    }
}

void MsgTipWindow::OnPreOpen() {
    curTime = 0;
    RebuildAnim();  // visible from the first frame, also during an open effect
}

void MsgTipWindow::OnOpen() {
    RebuildAnim();
    // A close still pending from the last showing would otherwise shut the newly opened toast.
    mCloseDelay.Kill();
    mCloseDelay = Platform::Tween();
}

void MsgTipWindow::InitMsg() {
    if (Platform::Button* b = btnClose.Get(); b) {
        Platform::Handle<MsgTipWindow> self(this);
        mWhileOpen += b->OnClick().AddListener([self] {
            if (MsgTipWindow* w = self.Get()) w->OnCloseClick();
        });
    }
}

void MsgTipWindow::OnCloseClick() {
    if (!IsClosePending()) curTime = closeTime;
}

void MsgTipWindow::Update() {
    if (!hasOpen || IsClosePending()) return;
    curTime += Platform::Time::DeltaTime();
    // With closeTime 1.5 and frames of 0.5 s, the third frame reaches the limit, and the window
    // goes about 0.5 s later.
    if (curTime < closeTime) return;
    curTime = 0;
    FireCloseAnim();
    Platform::Handle<MsgTipWindow> self(this);
    mCloseDelay = Platform::Tween::DelayedCall(kCloseDelay, [self] {
                      MsgTipWindow* w = self.Get();
                      if (!w) return;
                      w->mCloseDelay = Platform::Tween();
                      w->CloseWindow();
                  }).SetTarget(this);
}

void MsgTipWindow::RebuildAnim() {
    mAnimTween.Kill();
    mAnimTween = Platform::Tween();
    // A finished fade leaves the panel at opacity 0, so reopening has to restore it, after the
    // kill above has ended any fade still lowering it.
    if (Platform::CanvasGroup* panel = m_anim.Get()) panel->SetAlpha(1);
}

void MsgTipWindow::FireCloseAnim() {
    Platform::CanvasGroup* panel = m_anim.Get();
    if (!panel) return;
    mAnimTween.Kill();
    mAnimTween = Platform::Tween::Fade(panel, 0.f, kCloseDelay);
}

}  // namespace Tandem
