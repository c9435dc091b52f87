#pragma once

#include <string>

#include "platform/Object.h"
#include "platform/tween/Tween.h"
#include "ui/base/BaseWindowWrapper.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace Tandem {

// The toast: a short message that closes itself closeTime seconds (scaled) after it opened,
// with a 0.5 s closing animation. Show one with MsgTipWindow::ShowTip(text) (or Toast::Show).
class MsgTipWindow : public BaseWindowWrapper<MsgTipWindow> {
public:
    static constexpr float kCloseDelay = 0.5f;  // the closing animation, before the window closes

    Platform::Handle<Platform::Text> txtTitle;    // the message ("Title")
    Platform::Handle<Platform::Button> btnClose;  // closes early ("BtnClose"); optional
    float curTime = 0;                            // seconds shown (scaled)
    float closeTime = 1.5f;                       // seconds before the close starts

    // Sets the text and opens the toast; an open toast only changes its text and keeps its timer.
    static void ShowTip(const std::string& msg);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    // The "Close" trigger of the panel's animation is a fade of the panel ("Panel").
    void Update() override;
    void OnCloseClick();

    bool IsClosePending() const { return mCloseDelay.IsActive(); }

private:
    void RebuildAnim();
    void FireCloseAnim();

    Platform::Handle<Platform::CanvasGroup> m_anim;  // the panel's animated opacity; optional
    Platform::Tween mCloseDelay;                     // pending close, or none
    Platform::Tween mAnimTween;                      // the running "Close" animation
};

}  // namespace Tandem
