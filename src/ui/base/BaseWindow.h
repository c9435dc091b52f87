#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/Subscription.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/tween/Tween.h"
#include "ui/base/WindowInfo.h"

namespace Platform {
class CanvasGroup;
class GameObject;
}  // namespace Platform

namespace Tandem {

class MaskItemView;
class WindowInfo;

// The base of every window: a component on the root of a window asset, next to its WindowInfo.
// The window manager creates each window once (hidden), then opens and closes it any number
// of times; a window is never destroyed during a run.
//
// Hooks, in the order the framework calls them:
//   once, at creation:  InitCtrl (look up child controls)
//   every open:         OnPreOpen, InitMsg (subscribe into mWhileOpen), shown, effect, OnOpen
//   every frame open:   LogicUpdate
//   every close:        ClearMsg, mWhileOpen reset, OnPreClose, effect, OnClose (hides)
// DestroyUI and InitBtn are never called by the framework. A subclass that overrides OnClose
// calls the base version, which releases the backdrop and hides the object.
class BaseWindow : public Platform::Component {
public:
    Platform::Handle<Platform::GameObject> emptyClose;  // click catcher (closeOnEmpty), or none
    std::shared_ptr<MaskItemView> mask;                 // backdrop held while open, or none
    bool hasOpen = false;     // from the start of an open to the start of a close; written
                              // by BaseWindow alone (see OpenEpoch)
    Platform::Tween tweener;  // the running show/hide tween (carries the completion)

    // The settings component on this object (fetched once; a default one is added when the
    // asset lacks it, with an error).
    WindowInfo& windowInfo();
    // The opacity group of the window's subtree (added when missing).
    Platform::CanvasGroup& canvasGroup();

    // The name the window manager knows this window by: its class name without namespace.
    const std::string& WindowName() const { return mWindowName; }

    virtual void InitCtrl() {}
    virtual void LogicUpdate() {}
    virtual void DestroyUI() {}
    virtual void OnPreOpen() {}
    virtual void OnOpen() {}
    virtual void OnPreClose() {}
    virtual void OnClose();
    virtual void InitMsg() {}
    virtual void ClearMsg() {}
    virtual void InitBtn() {}
    // Closes this window through the manager by its own name. The click catcher calls it, so
    // a window may override it to do something else first.
    virtual void CloseWindow();
    // The back key (Escape, a phone's back button) while this is the top window: closes it.
    // A window that must not be dismissed that way overrides it.
    virtual void OnBackKey() { CloseWindow(); }

    static constexpr float kReducedFadeTime = 0.1f;  // show/hide fade with reduced motion

    // A window that goes with its scene unsubscribes (ClearMsg when open, both subscription
    // lists) and drops its tweens, so that nothing calls into it afterwards.
    void OnDestroy() override;

    // The text of the label at `path` under the window (empty when missing), for views and tests.
    std::string LabelOf(const std::string& path) const;

protected:
    // Helpers for windows that reach their controls by path under the window's object; a
    // missing control is skipped. Bind's click subscription lasts while the window is open.
    void Bind(const std::string& path, std::function<void()> action);
    void SetLabel(const std::string& path, const std::string& text);
    void ShowChild(const std::string& path, bool shown);

    Subscriptions mWhileOpen;   // what InitMsg subscribed: reset at every close and on destroy
    Subscriptions mWhileAlive;  // subscribed once (InitCtrl, the click catcher): reset on destroy

    // Releases the backdrop this window holds, if any.
    void ReleaseMask();

    // Moves whenever a window's hasOpen changes, so that answers over all windows (WindowMgr's
    // mBlockCtrl) hold until it moves.
    static uint64_t OpenEpoch() { return sOpenEpoch; }

private:
    friend class WindowMgr;

    void SetOpen(bool open);
    static inline uint64_t sOpenEpoch = 0;

    // One-time set-up right after instantiation: click catcher, InitCtrl, opacity group.
    void SetupOnce(const std::string& windowName);
    void AddClose();
    void DoOpen();
    void DoClose(bool playAnim);
    void PlayOpenAnim();
    void PlayCloseAnim();
    static OpenAnimType EffectiveAnim(OpenAnimType type, float& time);
    void KillTweens();
    // Runs OnOpen / OnClose when the stored tween completes.
    Platform::Tween WithCompletion(Platform::Tween tween, bool opening);

    std::string mWindowName;
    Platform::Handle<WindowInfo> m_windowInfo;
    Platform::Handle<Platform::CanvasGroup> mCanvasGroup;
    Platform::Tween mFadeTween;  // the opacity half of ScaleAndAlpha (not stored in tweener)
};

}  // namespace Tandem
