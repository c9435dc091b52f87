#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ZrSingleton.h"
#include "platform/Object.h"
#include "platform/Templates.h"
#include "platform/TypeName.h"

namespace Platform {
class Transform;
}

namespace Tandem {

class BaseWindow;
class MaskItemView;

// Loads, opens and closes the windows, by class:
//   WindowMgr::Instance().OpenWindow<CoinWindow>();
//   WindowMgr::Instance().CloseWindow<CoinWindow>();
//   CoinWindow::Instance()->Refresh();   // BaseWindowWrapper: the instance, created hidden
//
// A window's asset is the template "<mUIPath>/Win_<Class>" (else "ui/Win_<Class>"), unless one
// was registered under the class name with RegisterAsset. Each window is instantiated once,
// parented to the layer canvas of its WindowInfo.windowType, and afterwards only shown and
// hidden. Show and hide effects run on unscaled time. Main thread only.
class WindowMgr : public ZrSingleton<WindowMgr> {
public:
    static constexpr const char* kFallbackUIPath = "ui";
    static constexpr const char* kWindowClosePath =
        "UI/Prefab/WindowClose";  // backdrop and click catcher

    std::string mUIPath;  // folder of the window assets; the launcher sets it at start

    template <class T>
    void OpenWindow() {
        OpenWindow(WindowName<T>());
    }
    template <class T>
    void CloseWindow() {
        CloseWindow(WindowName<T>());
    }
    // By class name without namespace ("ReadyWindow").
    void OpenWindow(const std::string& name);
    void CloseWindow(const std::string& name);
    // Closes every open window of `group`, in opening order, through their CloseWindow().
    void CloseGroupWindow(int group);

    // The window instance, created hidden on first use; null (with an error) when its asset
    // is missing or carries no window component. A failed name is not looked up again.
    BaseWindow* GetWindow(const std::string& name);
    // Whether an open window keeps play input (camera, hero drag) from the game.
    bool mBlockCtrl() const;
    // Names of the open windows, in opening order.
    const std::vector<std::string>& mOpenWinNames() const { return mOpenNames; }
    bool IsOpen(const std::string& name) const;
    // Names of the windows made so far, in the order they were made.
    const std::vector<std::string>& mCachedNames() const { return mCachedOrder; }
    // The window made under `name`, or null; never makes one.
    BaseWindow* CachedWindow(const std::string& name) const;

    // Per frame (the launcher): LogicUpdate of every open window, then the pop-ups that
    // waited for them (ModalQueue).
    void LogicUpdate();

    // Registers a window asset under a window name; a name already registered is kept.
    void RegisterAsset(const std::string& name, const Platform::Templates::Builder& asset);
    void RegUIPath(std::string path) { mUIPath = std::move(path); }
    // Whether a window's asset can be found, without instantiating or logging anything.
    bool HasAsset(const std::string& name) const;
    void Init() {}
    // Forgets the cached windows, the open list, the backdrop pool and the waiting pop-ups
    // (destroys nothing).
    void Clear();

    // A free backdrop placed right behind `window` (a new one when none is free). Shared, so
    // that a window still holding one after Clear() keeps a valid record.
    std::shared_ptr<MaskItemView> GetMaskView(Platform::Transform& window);
    int MaskPoolSize() const { return static_cast<int>(maskItemViewList.size()); }

    template <class T>
    static std::string WindowName() {
        // Found while compiling: the autoplayer asks for names many times a frame.
        static constexpr std::string_view kName = Platform::TypeName::ShortOf<T>();
        return std::string(kName);
    }

private:
    friend class ZrSingleton<WindowMgr>;
    // The interface comes up with its window manager: it installs the views' hooks into the
    // layers below (InstallViewHooks).
    WindowMgr();

    struct CachedWin {
        Platform::Handle<BaseWindow> mWin;  // the instance
        bool mFailed = false;               // the asset was missing or had no window component
    };

    BaseWindow* Instantiate(const std::string& name);
    Platform::GameObject* LoadAsset(const std::string& name) const;
    static Platform::Transform* LayerCanvas(int windowType);

    std::map<std::string, Platform::Templates::Builder, std::less<>> mAssets;  // registered assets
    std::map<std::string, CachedWin, std::less<>> mCachedWins;                 // by window name
    std::vector<std::string> mCachedOrder;  // names in instantiation order
    // The same windows by handle, index for index, so that the per-frame passes (LogicUpdate,
    // mBlockCtrl) look nothing up by name.
    std::vector<Platform::Handle<BaseWindow>> mCachedOrderWins;
    std::vector<std::string> mOpenNames;                          // mOpenWinNames
    std::vector<std::shared_ptr<MaskItemView>> maskItemViewList;  // backdrop pool
    std::vector<Platform::Handle<BaseWindow>> mUpdateList;        // LogicUpdate's snapshot
    uint64_t mOrderVersion = 0;       // moves on every change of mCachedOrderWins
    uint64_t mUpdateListVersion = 0;  // mOrderVersion when the snapshot was taken
    bool mUpdateListTaken = false;    // the snapshot was taken at least once
    std::vector<size_t> mOpenAt;      // places of the snapshot's open windows
    uint64_t mOpenAtEpoch = 0;        // BaseWindow::OpenEpoch() when mOpenAt was found
    bool mOpenAtTaken = false;        // mOpenAt was found for the current snapshot
    bool mUpdating = false;           // inside LogicUpdate
    // mBlockCtrl's last answer: the blocking window it found (none for "no"), valid while no
    // window opened or closed and the list stayed as it was. Asked every frame.
    mutable Platform::Handle<BaseWindow> mBlocker;
    mutable uint64_t mBlockerEpoch = 0;
    mutable size_t mBlockerWindows = 0;
    mutable bool mBlockerKnown = false;
};

}  // namespace Tandem
