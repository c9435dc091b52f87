#pragma once

#include "platform/Log.h"
#include "platform/Object.h"
#include "ui/base/BaseWindow.h"
#include "ui/base/WindowMgr.h"

namespace Tandem {

// The base of almost every window: T is the concrete window class itself.
//   class CoinWindow : public BaseWindowWrapper<CoinWindow> { ... };
//   CoinWindow::Instance()->Refresh();   // created hidden on first use, not opened
//   CoinWindow::OpenWindow();
template <class T>
class BaseWindowWrapper : public BaseWindow {
public:
    // The window instance (instantiated hidden on first read, so views can fill it before it
    // opens); null when its asset is missing.
    static T* Instance() {
        if (T* live = instance_.Get()) return live;
        BaseWindow* found = WindowMgr::Instance().GetWindow(WindowMgr::WindowName<T>());
        T* win = dynamic_cast<T*>(found);
        if (found && !win) {
            Platform::Log::Error("Window {0} carries another window class",
                                 WindowMgr::WindowName<T>());
        }
        instance_ = win;
        return win;
    }

    static void OpenWindow() { WindowMgr::Instance().OpenWindow<T>(); }

private:
    static inline Platform::Handle<T> instance_;
};

}  // namespace Tandem
