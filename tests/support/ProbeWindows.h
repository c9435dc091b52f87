#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/ui/UiFactory.h"
#include "ui/base/BaseWindowWrapper.h"
#include "ui/base/WindowInfo.h"

namespace PylonTest {

// What the probe windows did, as "Window:Hook", in order.
inline std::vector<std::string>& HookLog() {
    static std::vector<std::string> log;
    return log;
}

// A window that records every hook the framework calls.
template <class T>
class ProbeWindow : public Tandem::BaseWindowWrapper<T> {
public:
    void InitCtrl() override { Add("InitCtrl"); }
    void LogicUpdate() override {
        Add("LogicUpdate");
        if (mOnUpdate) mOnUpdate();
    }
    void OnPreOpen() override { Add("OnPreOpen"); }
    void OnOpen() override { Add("OnOpen"); }
    void OnPreClose() override { Add("OnPreClose"); }
    void OnClose() override {
        Add("OnClose");
        Tandem::BaseWindow::OnClose();
    }
    void InitMsg() override { Add("InitMsg"); }
    void ClearMsg() override { Add("ClearMsg"); }
    void CloseWindow() override {
        Add("CloseWindow");
        Tandem::BaseWindow::CloseWindow();
    }

    std::function<void()> mOnUpdate;  // extra work in LogicUpdate

private:
    void Add(const char* hook) {
        HookLog().push_back(Tandem::WindowMgr::WindowName<T>() + ":" + hook);
    }
};

class AlphaWindow : public ProbeWindow<AlphaWindow> {};
class BetaWindow : public ProbeWindow<BetaWindow> {};
class GammaWindow : public ProbeWindow<GammaWindow> {};
class DeltaWindow : public ProbeWindow<DeltaWindow> {};

// Registers window T's asset at "ui/Win_<T>" (or `path`): a full-screen root with one child
// "Content", its settings as `configure` leaves them, and the window component.
template <class T>
void RegisterProbe(std::function<void(Tandem::WindowInfo&)> configure = {}, std::string path = {}) {
    if (path.empty()) path = "ui/Win_" + Tandem::WindowMgr::WindowName<T>();
    Platform::Templates::Register(path, [configure](Platform::Transform* parent) {
        Platform::GameObject* root = Platform::UiFactory::CreateRect("Root", parent);
        Platform::UiFactory::CreateRect("Content", &root->transform());
        auto* settings = root->AddComponent<Tandem::WindowInfo>();
        if (configure) configure(*settings);
        root->AddComponent<T>();
        return root;
    });
}

}  // namespace PylonTest
