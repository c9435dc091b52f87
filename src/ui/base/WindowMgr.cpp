#include "ui/base/WindowMgr.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/base/BaseWindow.h"
#include "ui/base/MaskItemView.h"
#include "ui/base/ModalQueue.h"
#include "ui/base/SafeAreaFit.h"
#include "ui/base/UIRootTwoD.h"
#include "ui/base/ViewHooks.h"
#include "ui/base/WindowInfo.h"

namespace Tandem {

WindowMgr::WindowMgr() {
    InstallViewHooks();
}

void WindowMgr::OpenWindow(const std::string& name) {
    BaseWindow* win = GetWindow(name);
    if (!win) {
        Platform::Log::Error("open window fail window is null " + name);
        return;
    }
    if (win->hasOpen) return;
    if (int group = win->windowInfo().group; group != 0) CloseGroupWindow(group);
    mOpenNames.push_back(name);
    win->transform().SetAsLastSibling();
    win->DoOpen();
    // The open put the window's pose back; a window fitted to the safe area takes it again
    // (a position effect moves it on its own).
    if (SafeAreaFit* fit = win->GetComponent<SafeAreaFit>();
        fit && win->windowInfo().openAnimType != OpenAnimType::Position) {
        fit->Fit(true);
    }
    EventManager::Broadcast(LGEventOpenWindow(name));
}

void WindowMgr::CloseWindow(const std::string& name) {
    BaseWindow* win = GetWindow(name);
    if (!win) {
        Platform::Log::Error("open window fail window is null " + name);
        return;
    }
    if (!win->hasOpen) return;
    std::erase(mOpenNames, name);
    win->DoClose(true);
    EventManager::Broadcast(LGEventCloseWindow(name));
}

void WindowMgr::CloseGroupWindow(int group) {
    const std::vector<std::string> names = mOpenNames;
    for (const std::string& name : names) {
        auto it = mCachedWins.find(name);
        if (it == mCachedWins.end()) continue;
        BaseWindow* win = it->second.mWin.Get();
        if (win && win->windowInfo().group == group) win->CloseWindow();
    }
}

BaseWindow* WindowMgr::GetWindow(const std::string& name) {
    if (auto it = mCachedWins.find(name); it != mCachedWins.end()) {
        if (it->second.mFailed) return nullptr;
        if (BaseWindow* win = it->second.mWin.Get()) return win;
        // The window went with its scene: forget it and build it again.
        std::erase(mOpenNames, name);
        for (size_t i = mCachedOrder.size(); i-- > 0;) {
            if (mCachedOrder[i] != name) continue;
            mCachedOrder.erase(mCachedOrder.begin() + static_cast<std::ptrdiff_t>(i));
            mCachedOrderWins.erase(mCachedOrderWins.begin() + static_cast<std::ptrdiff_t>(i));
            ++mOrderVersion;
        }
        mCachedWins.erase(it);
    }
    return Instantiate(name);
}

Platform::GameObject* WindowMgr::LoadAsset(const std::string& name) const {
    if (auto it = mAssets.find(name); it != mAssets.end() && it->second) return it->second(nullptr);
    if (!mUIPath.empty()) {
        std::string path = mUIPath + "/Win_" + name;
        if (Platform::Templates::Has(path)) return Platform::Templates::Instantiate(path);
    }
    std::string fallback = std::string(kFallbackUIPath) + "/Win_" + name;
    if (Platform::Templates::Has(fallback)) return Platform::Templates::Instantiate(fallback);
    return nullptr;
}

bool WindowMgr::HasAsset(const std::string& name) const {
    if (auto it = mAssets.find(name); it != mAssets.end() && it->second) return true;
    if (!mUIPath.empty() && Platform::Templates::Has(mUIPath + "/Win_" + name)) return true;
    return Platform::Templates::Has(std::string(kFallbackUIPath) + "/Win_" + name);
}

BaseWindow* WindowMgr::Instantiate(const std::string& name) {
    Platform::GameObject* go = LoadAsset(name);
    if (!go) {
        Platform::Log::Error("无法获得窗口{0}资源！", name);
        mCachedWins[name] = CachedWin{{}, true};
        return nullptr;
    }
    BaseWindow* win = go->GetComponent<BaseWindow>();
    if (win) win->SetupOnce(name);
    go->SetName("Win_" + name);
    go->SetActive(false);
    if (!win) {
        Platform::Log::Error("预制上没有挂对应的脚本:" + name);
        mCachedWins[name] = CachedWin{{}, true};
        return nullptr;
    }
    if (Platform::Transform* layer = LayerCanvas(static_cast<int>(win->windowInfo().windowType))) {
        go->transform().SetParent(layer, false);
    }
    // A window laid out over the whole screen keeps to its safe area instead; one placed
    // otherwise is left as its asset has it.
    if (auto* rect = go->GetComponent<Platform::RectTransform>();
        rect && rect->AnchorMin() == Platform::Vector2{0, 0} &&
        rect->AnchorMax() == Platform::Vector2{1, 1} && !go->GetComponent<SafeAreaFit>()) {
        go->AddComponent<SafeAreaFit>();
    }
    mCachedWins[name] = CachedWin{win, false};
    mCachedOrder.push_back(name);
    mCachedOrderWins.push_back(win);
    ++mOrderVersion;
    return win;
}

Platform::Transform* WindowMgr::LayerCanvas(int windowType) {
    if (windowType < 0 || windowType > 3) return nullptr;
    UIRootTwoD* root = UIRootTwoD::GetOrCreate();
    return root ? root->LayerTransform(windowType) : nullptr;
}

bool WindowMgr::mBlockCtrl() const {
    // No window opened or closed since the last answer: a "no" stands (a window that goes
    // away unblocks nothing), a "yes" stands while its window is still there and open.
    if (mBlockerKnown && mBlockerEpoch == BaseWindow::OpenEpoch() &&
        mBlockerWindows == mCachedOrderWins.size()) {
        if (mBlocker == Platform::Handle<BaseWindow>()) return false;
        BaseWindow* win = mBlocker.Get();
        if (win && win->hasOpen && win->windowInfo().mBlockCtrl) return true;
    }
    mBlocker.Reset();
    for (const Platform::Handle<BaseWindow>& handle : mCachedOrderWins) {
        BaseWindow* win = handle.Get();
        if (win && win->hasOpen && win->windowInfo().mBlockCtrl) {
            mBlocker = win;
            break;
        }
    }
    mBlockerKnown = true;
    mBlockerEpoch = BaseWindow::OpenEpoch();
    mBlockerWindows = mCachedOrderWins.size();
    return mBlocker.Get() != nullptr;
}

BaseWindow* WindowMgr::CachedWindow(const std::string& name) const {
    auto it = mCachedWins.find(name);
    return it == mCachedWins.end() ? nullptr : it->second.mWin.Get();
}

bool WindowMgr::IsOpen(const std::string& name) const {
    auto it = mCachedWins.find(name);
    if (it == mCachedWins.end()) return false;
    BaseWindow* win = it->second.mWin.Get();
    return win && win->hasOpen;
}

void WindowMgr::LogicUpdate() {
    if (mUpdating) return;  // a window's update that runs the manager's again does nothing
    mUpdating = true;
    // A snapshot of handles, because a window's update may open, close or (rarely) destroy
    // others; it is taken again only when the list changed (a dead handle in it stays dead).
    if (mUpdateListVersion != mOrderVersion || !mUpdateListTaken) {
        mUpdateList = mCachedOrderWins;
        mUpdateListVersion = mOrderVersion;
        mUpdateListTaken = true;
        mOpenAtTaken = false;
    }
    // The snapshot's open windows, found again when one opened or closed since.
    const uint64_t epoch = BaseWindow::OpenEpoch();
    if (!mOpenAtTaken || mOpenAtEpoch != epoch) {
        mOpenAt.clear();
        for (size_t i = 0; i < mUpdateList.size(); ++i) {
            BaseWindow* win = mUpdateList[i].Get();
            if (win && win->hasOpen) mOpenAt.push_back(i);
        }
        mOpenAtEpoch = epoch;
        mOpenAtTaken = true;
    }
    // While no update opens or closes a window, the closed ones in between need no look.
    size_t next = 0;  // the first place of the snapshot not yet gone through
    for (size_t k = 0; k < mOpenAt.size() && BaseWindow::OpenEpoch() == epoch; ++k) {
        next = mOpenAt[k] + 1;
        BaseWindow* win = mUpdateList[mOpenAt[k]].Get();
        if (win && win->hasOpen) win->LogicUpdate();
    }
    if (BaseWindow::OpenEpoch() != epoch) {
        for (; next < mUpdateList.size(); ++next) {
            BaseWindow* win = mUpdateList[next].Get();
            if (win && win->hasOpen) win->LogicUpdate();
        }
    }
    ModalQueue::Instance().Update();
    mUpdating = false;
}

void WindowMgr::RegisterAsset(const std::string& name, const Platform::Templates::Builder& asset) {
    mAssets.try_emplace(name, asset);
}

void WindowMgr::Clear() {
    mCachedWins.clear();
    mCachedOrder.clear();
    mCachedOrderWins.clear();
    ++mOrderVersion;
    mBlockerKnown = false;
    mOpenNames.clear();
    maskItemViewList.clear();
    ModalQueue::Instance().Clear();
}

std::shared_ptr<MaskItemView> WindowMgr::GetMaskView(Platform::Transform& window) {
    std::shared_ptr<MaskItemView> view;
    for (const auto& item : maskItemViewList) {
        if (item->State == UIMaskState::None && item->ItemGO) {
            view = item;
            break;
        }
    }
    if (!view) {
        Platform::GameObject* go = Platform::Templates::Instantiate(kWindowClosePath);
        if (!go) go = Platform::GameObject::Create("Mask");  // the template logged the miss
        view = std::make_shared<MaskItemView>(go);
        maskItemViewList.push_back(view);
    }
    view->SetData(window);
    return view;
}

}  // namespace Tandem
