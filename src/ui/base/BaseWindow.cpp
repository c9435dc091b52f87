/*
 * Takes a window through its open and close cycles. DoOpen and DoClose flip the open flag, run the
 * subclass hooks and start an effect, and the completion of that effect calls OnOpen or OnClose,
 * the latter hiding the object. SetupOnce has to come first, since it stores the name that
 * CloseWindow hands to the manager. Starting an effect first kills the running one, so a reopened
 * window is not driven by two effects at once.
 */
#include "ui/base/BaseWindow.h"

#include <algorithm>

#include "economy/Util.h"
#include "meta/settings/SettingsMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/base/MaskItemView.h"
#include "ui/base/WindowInfo.h"
#include "ui/base/WindowMgr.h"
#include "ui/base/ZrButton.h"

namespace Tandem {

using Platform::Tween;
using Platform::Vector3;

WindowInfo& BaseWindow::windowInfo() {
    if (WindowInfo* cached = m_windowInfo.Get()) return *cached;
    WindowInfo* info = GetComponent<WindowInfo>();
    if (!info) {
        Platform::Log::Error("Window {0} has no WindowInfo; the defaults are used",
                             mWindowName.empty() ? Name() : mWindowName);
        info = gameObject().AddComponent<WindowInfo>();
    }
    m_windowInfo = info;
    return *info;
}

Platform::CanvasGroup& BaseWindow::canvasGroup() {
    if (Platform::CanvasGroup* cached = mCanvasGroup.Get()) return *cached;
    Platform::CanvasGroup* group = Util::AddMissingComponent<Platform::CanvasGroup>(gameObject());
    mCanvasGroup = group;
    return *group;
}

void BaseWindow::SetupOnce(const std::string& windowName) {
    // The name is stored first because AddClose and windowInfo put it in their error messages.
    // InitCtrl runs after AddClose, so a lookup by child index already counts the click catcher as
    // child 0 when there is one.
    mWindowName = windowName;
    AddClose();
    InitCtrl();
    canvasGroup();
}

void BaseWindow::AddClose() {
    if (!windowInfo().closeOnEmpty || emptyClose) return;
    Platform::GameObject* go =
        Platform::Templates::Instantiate(WindowMgr::kWindowClosePath, &transform());
    if (!go) return;  // the template logged the missing asset
    go->SetLayer(gameObject().Layer());
    go->SetName("EmptyClose");
    go->transform().SetAsFirstSibling();  // behind all the window's content
    emptyClose = go;
    Platform::Button* button = go->GetComponent<Platform::Button>();
    if (!button) {
        Platform::Log::Error("{0} has no button; the click outside window {1} does nothing",
                             WindowMgr::kWindowClosePath, mWindowName);
        return;
    }
    button->OnClick().RemoveAllListeners();
    Platform::Handle<BaseWindow> self(this);
    // Kept in mWhileAlive because set-up runs once: in mWhileOpen the listener would be gone after
    // the first close. CloseWindow is virtual, so a subclass override is what the click reaches.
    mWhileAlive += button->OnClick().AddListener([self] {
        if (BaseWindow* win = self.Get()) win->CloseWindow();
    });
}

void BaseWindow::OnClose() {
    // Released here rather than in DoClose, so the backdrop stays up until the close effect has
    // finished.
    ReleaseMask();
    gameObject().SetActive(false);
}

void BaseWindow::OnDestroy() {
    KillTweens();
    ReleaseMask();
    // A window already closed had ClearMsg called by DoClose, so it runs here only for one
    // destroyed while open. SetOpen also moves the epoch, which makes answers cached over all
    // windows expire.
    if (hasOpen) {
        SetOpen(false);
        ClearMsg();
    }
    mWhileOpen.Clear();
    mWhileAlive.Clear();
}

void BaseWindow::CloseWindow() {
    WindowMgr::Instance().CloseWindow(mWindowName);
}

void BaseWindow::ReleaseMask() {
    if (!mask) return;
    // ClearData hides the backdrop and marks it free before this window gives up its share of it.
    mask->ClearData();
    mask.reset();
}

void BaseWindow::SetOpen(bool open) {
    hasOpen = open;
    // One counter serves all windows, and it moves even when the flag keeps its value, as when an
    // open window is opened again.
    ++sOpenEpoch;
}

void BaseWindow::DoOpen() {
    SetOpen(true);
    WindowInfo& info = windowInfo();
    // A close effect can leave the scale or the opacity at 0, and the None effect restores
    // neither. For such a window this reset is what makes it visible again.
    if (info.ResetWindow) {
        transform().SetLocalPosition(info.openPos);
        transform().SetLocalScale(Vector3::One());
        canvasGroup().SetAlpha(1);
    }
    OnPreOpen();
    InitMsg();
    gameObject().SetActive(true);
    PlayOpenAnim();
    if (info.mask) {
        // A window reopened during its close effect still holds the old backdrop, which must go
        // back before another is taken.
        ReleaseMask();
        mask = WindowMgr::Instance().GetMaskView(transform());
    }
}

void BaseWindow::DoClose(bool playAnim) {
    // The flag drops before the effect starts, so a closing window has hasOpen false while its
    // object is still active. Code that needs to know whether it is still on screen must test the
    // object too.
    SetOpen(false);
    ClearMsg();
    // Clicks added through Bind end here, so those buttons do nothing during the close effect.
    mWhileOpen.Clear();
    OnPreClose();
    if (playAnim) {
        PlayCloseAnim();
    } else {
        KillTweens();
        OnClose();
    }
}

void BaseWindow::KillTweens() {
    tweener.Kill();
    tweener = Tween();
    mFadeTween.Kill();
    mFadeTween = Tween();
}

Tween BaseWindow::WithCompletion(Tween tween, bool opening) {
    Platform::Handle<BaseWindow> self(this);
    return tween.SetUpdate(true).OnComplete([self, opening] {
        BaseWindow* win = self.Get();
        if (!win) return;
        // Cleared before the hook, because the hook may start a new effect and clearing afterwards
        // would drop that one's tween.
        win->tweener = Tween();
        if (opening) {
            win->OnOpen();
        } else {
            win->OnClose();
        }
    });
}

// With reduced motion a window neither moves nor grows: it fades, and briefly.
OpenAnimType BaseWindow::EffectiveAnim(OpenAnimType type, float& time) {
    if (!SettingsMgr::ReducedMotionOn() || type == OpenAnimType::None ||
        type == OpenAnimType::Custom) {
        return type;
    }
    // Shortens but never lengthens: an animTime of 0.3 becomes 0.1, while 0.05 stays 0.05.
    time = std::min(time, kReducedFadeTime);
    return OpenAnimType::Alpha;
}

void BaseWindow::PlayOpenAnim() {
    KillTweens();
    WindowInfo& info = windowInfo();
    Platform::Transform& t = transform();
    float time = info.animTime;
    const OpenAnimType type = EffectiveAnim(info.openAnimType, time);
    switch (type) {
        case OpenAnimType::None:
            // Runs inside DoOpen, before the backdrop is fetched, so OnOpen cannot rely on mask
            // being set.
            OnOpen();
            break;
        case OpenAnimType::Position:
            t.SetLocalPosition(info.defaultPos);
            tweener = WithCompletion(Tween::LocalMove(&t, info.openPos, time), true);
            break;
        case OpenAnimType::Scale:
            t.SetLocalScale(Vector3::Zero());
            tweener = WithCompletion(Tween::Scale(&t, 1.f, time), true);
            break;
        case OpenAnimType::Alpha:
            canvasGroup().SetAlpha(0);
            tweener = WithCompletion(Tween::Fade(&canvasGroup(), 1.f, time), true);
            break;
        case OpenAnimType::ScaleAndAlpha:
            canvasGroup().SetAlpha(0);
            t.SetLocalScale(Vector3::Zero());
            tweener = WithCompletion(Tween::Scale(&t, 1.f, time), true);
            // Only the scale tween carries the completion, so OnOpen runs once. The fade is kept
            // apart so that KillTweens can stop it as well.
            mFadeTween = Tween::Fade(&canvasGroup(), 1.f, time).SetUpdate(true);
            break;
        case OpenAnimType::Custom:
        default:
            // No effect exists for this type, but the hook still runs so that the window finishes
            // opening.
            OnOpen();
            Platform::Log::Error("未实现");
            break;
    }
}

void BaseWindow::PlayCloseAnim() {
    KillTweens();
    WindowInfo& info = windowInfo();
    Platform::Transform& t = transform();
    float time = info.animTime;
    const OpenAnimType type = EffectiveAnim(info.closeAnimType, time);
    switch (type) {
        case OpenAnimType::None:
            OnClose();
            break;
        case OpenAnimType::Position:
            // Closing in the middle of the opening move jumps to openPos first. The scale and fade
            // closes set no starting value.
            t.SetLocalPosition(info.openPos);
            tweener = WithCompletion(Tween::LocalMove(&t, info.defaultPos, time), false);
            break;
        case OpenAnimType::Scale:
            tweener = WithCompletion(Tween::Scale(&t, 0.f, time), false);
            break;
        case OpenAnimType::Alpha:
            tweener = WithCompletion(Tween::Fade(&canvasGroup(), 0.f, time), false);
            break;
        case OpenAnimType::ScaleAndAlpha:
            tweener = WithCompletion(Tween::Scale(&t, 0.f, time), false);
            mFadeTween = Tween::Fade(&canvasGroup(), 0.f, time).SetUpdate(true);
            break;
        case OpenAnimType::Custom:
        default:
            OnClose();
            Platform::Log::Error("未实现");
            break;
    }
}

std::string BaseWindow::LabelOf(const std::string& path) const {
    const auto* text = Util::GetChildControl<Platform::Text>(gameObject(), path);
    return text ? text->GetText() : std::string();
}

void BaseWindow::Bind(const std::string& path, std::function<void()> action) {
    ZrButton* button = Util::GetChildControl<ZrButton>(gameObject(), path);
    if (!button) return;
    // The subscription is dropped at every close, so Bind belongs in a hook that runs on each
    // open, such as InitMsg. Called from InitCtrl, it would work for the first opening only.
    mWhileOpen += button->onClick().AddListener(std::move(action));
}

void BaseWindow::SetLabel(const std::string& path, const std::string& text) {
    if (auto* label = Util::GetChildControl<Platform::Text>(gameObject(), path)) {
        label->SetText(text);
    }
}

void BaseWindow::ShowChild(const std::string& path, bool shown) {
    if (Platform::Transform* t = transform().Find(path)) t->gameObject().SetActive(shown);
}

}  // namespace Tandem
