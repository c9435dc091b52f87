#include "meta/MockAdsUI.h"

#include <string>
#include <utility>

#include "core/CoDelegator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace Tandem {

MockAdsUI* MockAdsUI::Create(Platform::Transform* parent) {
    Platform::GameObject* root = Platform::GameObject::Create("MockAdsUI", parent);
    Platform::GameObject* container = Platform::GameObject::Create("Container", &root->transform());
    Platform::GameObject::Create("Text", &container->transform());
    Platform::GameObject::Create("TimeText", &container->transform());
    Platform::GameObject* close = Platform::GameObject::Create("CloseBtn", &container->transform());
    close->SetActive(false);
    container->SetActive(false);
    MockAdsUI* ui = root->AddComponent<MockAdsUI>();
    ui->Container = container;
    ui->closeBtn = close;
    return ui;
}

bool MockAdsUI::IsShown() const {
    Platform::GameObject* panel = Container.Get();
    return panel && panel->ActiveSelf();
}

bool MockAdsUI::IsCountingDown() const {
    return CoDelegator::IsRunning(mCountDown);
}

// An ad that cannot start answers false at once, and the one already on screen keeps its own
// callback and countdown.
void MockAdsUI::ShowMessge(const std::string& text, float showCloseMills, Callback cb) {
    Platform::GameObject* panel = Container.Get();
    if (!panel) {
        Platform::Log::Error("MockAdsUI has no Container; ad refused");
        if (cb) cb(false);
        return;
    }
    if (panel->ActiveSelf()) {
        Platform::Log::Info("activeSelf return ");
        if (cb) cb(false);
        return;
    }
    panel->SetActive(true);
    if (Platform::GameObject* close = closeBtn.Get()) close->SetActive(false);
    textUI = text;
    callback = std::move(cb);
    // The value is counted as whole seconds, whatever its name: 5.9 gives 5, and 0 or less gives
    // no countdown.
    int seconds = showCloseMills > 0 ? static_cast<int>(showCloseMills) : 0;
    mCountDown = CoDelegator::Start(CoCountDown(this, seconds));
}

// Holds a handle, not a pointer, because the component may be destroyed during a wait; it is
// resolved again after each one.
Platform::Routine MockAdsUI::CoCountDown(Platform::Handle<MockAdsUI> self, int seconds) {
    for (int n = seconds; n > 0; --n) {
        MockAdsUI* ui = self.Get();
        if (!ui) co_return;
        ui->timeTextUI = std::to_string(n);
        co_await Platform::WaitSeconds{1.f};
    }
    if (MockAdsUI* ui = self.Get()) {
        if (Platform::GameObject* close = ui->closeBtn.Get()) close->SetActive(true);
    }
}

void MockAdsUI::StopCountDown() {
    CoDelegator::Stop(mCountDown);
    mCountDown = {};
}

void MockAdsUI::Close(bool paid) {
    StopCountDown();
    // Taken out and cleared before the call, so a callback that starts the next ad does not have
    // its new callback wiped.
    Callback cb = std::move(callback);
    callback = nullptr;
    if (Platform::GameObject* panel = Container.Get()) panel->SetActive(false);
    // Hidden first, so that the callback may show the next ad.
    if (cb) cb(paid);
}

void MockAdsUI::OnCloseClick() {
    Platform::GameObject* close = closeBtn.Get();
    if (!IsShown() || !close || !close->ActiveSelf()) return;
    Platform::Log::Info("OnCloseClick");
    Close(true);
}

void MockAdsUI::Hide() {
    if (!IsShown()) return;
    Platform::GameObject* close = closeBtn.Get();
    // Hiding pays only if the button is already showing, that is, after the countdown.
    Close(close && close->ActiveSelf());
}

bool MockAdsUI::Complete() {
    if (!IsShown()) return false;
    StopCountDown();
    Platform::GameObject* close = closeBtn.Get();
    if (!close) {
        Close(true);  // no button to click: closing after the end pays all the same
        return true;
    }
    // OnCloseClick ignores a hidden button, so it is shown first.
    close->SetActive(true);
    OnCloseClick();
    return true;
}

bool MockAdsUI::Abandon() {
    if (!IsShown()) return false;
    Platform::Log::Info("MockAdsUI Abandon");
    Close(false);
    return true;
}

// Destroyed while an ad is open, it still answers, unpaid.
void MockAdsUI::OnDestroy() {
    StopCountDown();
    Callback cb = std::move(callback);
    callback = nullptr;
    if (cb) cb(false);
}

}  // namespace Tandem
