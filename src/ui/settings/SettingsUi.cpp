/*
 * Connects the pause, settings and HUD events to the windows and the sound player, and routes the
 * Escape and P keys. Install registers the listeners in one shared subscription set, which
 * Uninstall empties; Update needs none of them and reads the keys afresh on each call. Pausing
 * goes through PauseMgr, whose notice then opens or closes the overlay, so the key handler does
 * not open that window itself.
 */
#include "ui/settings/SettingsUi.h"

#include <string>

#include "core/Subscription.h"
#include "economy/CoinMgr.h"
#include "economy/Util.h"
#include "meta/settings/PauseMgr.h"
#include "meta/settings/SettingsMgr.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Transform.h"
#include "presentation/SoundMgr.h"
#include "ui/base/BaseWindow.h"
#include "ui/base/WindowInfo.h"
#include "ui/base/WindowMgr.h"
#include "ui/base/ZrButton.h"
#include "ui/hud/CoinWindow.h"
#include "ui/settings/ExactValueHold.h"
#include "ui/settings/PauseWindow.h"
#include "ui/settings/SaveIndicatorWindow.h"
#include "ui/settings/SettingsWindow.h"

namespace Tandem {
namespace {

// The pause and settings notices and the HUD's gear, while installed.
Subscriptions& Subs() {
    static Subscriptions subs;
    return subs;
}

template <class W>
bool HasWindow() {
    // Windows are optional: the callers check for the asset first and leave out the feature when
    // it is absent.
    return WindowMgr::Instance().HasAsset(WindowMgr::WindowName<W>());
}

void ApplySound() {
    const SettingsMgr* s = SettingsMgr::Find();
    if (!s) return;
    SoundMgr* sound = SoundMgr::Instance();
    sound->SetSoundEnabled(s->SoundOn());
    sound->SetSoundVolume(s->SoundVolume());
    sound->SetMusicEnabled(s->MusicOn());
    sound->SetMusicVolume(s->MusicVolume());
}

void FollowPause(bool paused) {
    if (!HasWindow<PauseWindow>()) return;
    if (paused) {
        WindowMgr::Instance().OpenWindow<PauseWindow>();
    } else {
        WindowMgr::Instance().CloseWindow<PauseWindow>();
    }
}

// The HUD's gear and the coin counter's exact value.
void WireHud() {
    if (!HasWindow<CoinWindow>()) return;
    CoinWindow* hud = CoinWindow::Instance();
    if (!hud) return;
    if (auto* gear = Util::GetChildControl<ZrButton>(hud->gameObject(), "BtnSettings")) {
        Subs() +=
            gear->onClick().AddListener([] { WindowMgr::Instance().OpenWindow<SettingsWindow>(); });
    }
    if (Platform::Transform* coin = hud->transform().Find("Coin")) {
        ExactValueHold* hold = Util::AddMissingComponent<ExactValueHold>(coin->gameObject());
        // The manager is looked up on each call, not captured, so the value is current and reads 0
        // while there is no CoinMgr.
        hold->mValue = [] {
            const CoinMgr* coins = CoinMgr::Find();
            return coins ? coins->mCoin() : 0.0;
        };
        hold->mWhat = "coins";
    }
}

// The last opened window that holds play input: the one the back key is for.
BaseWindow* TopWindow() {
    WindowMgr& mgr = WindowMgr::Instance();
    const auto& names = mgr.mOpenWinNames();
    // Walks from the newest name to the oldest. Windows that are not open or do not block play
    // input are passed over, so they neither take the back key nor keep it from pausing.
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        BaseWindow* win = mgr.GetWindow(*it);
        if (win && win->hasOpen && win->windowInfo().mBlockCtrl) return win;
    }
    return nullptr;
}

}  // namespace

void SettingsUi::Install() {
    // Clearing first makes a repeated Install harmless; otherwise one press of the gear would run
    // two listeners.
    Uninstall();
    if (PauseMgr* pause = PauseMgr::Find()) Subs() += pause->OnPauseChange.Add(FollowPause);
    if (SettingsMgr* settings = SettingsMgr::Find()) {
        Subs() += settings->OnChange.Add([](SettingsMgr::Setting setting) {
            ApplySound();
            // The counters write their amounts again in the new notation.
            if (setting == SettingsMgr::Setting::Notation && HasWindow<CoinWindow>()) {
                if (CoinWindow* hud = CoinWindow::Instance(); hud && hud->hasOpen) hud->Refresh();
            }
        });
        // The listener hears only later changes, so the present settings are applied once here.
        ApplySound();
    }
    if (HasWindow<SaveIndicatorWindow>()) WindowMgr::Instance().OpenWindow<SaveIndicatorWindow>();
    WireHud();
}

void SettingsUi::Uninstall() {
    Subs().Clear();
}

void SettingsUi::Update() {
    const bool back = Platform::Input::GetKeyDown("Escape");
    const bool p = Platform::Input::GetKeyDown("P");
    if (!back && !p) return;
    // The window is looked up before pausing: with one open the press is used up here, even when P
    // does nothing to it.
    BaseWindow* top = TopWindow();
    if (top) {
        // P only leaves the overlay; the back key closes whatever window is on top.
        if (back || dynamic_cast<PauseWindow*>(top)) top->OnBackKey();
        return;
    }
    // When both keys go down in the same frame, Escape is the reason given.
    if (PauseMgr* pause = PauseMgr::Find()) pause->Pause(back ? "Escape" : "P");
}

}  // namespace Tandem
