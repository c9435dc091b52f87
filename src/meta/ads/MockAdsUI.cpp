/*
 * Stands in for a real ad with a panel, a countdown and a close button. ShowMessge stores the
 * callback and starts the countdown routine, which reveals the button at its end; the button's
 * active state is from then on the record that the ad ran out. Clicking, hiding, completing and
 * abandoning all finish in Close, which stops the routine, hides the panel and reports the result.
 * Destruction reports a pending ad as unpaid.
 */
#include "meta/ads/MockAdsUI.h"

#include <string>
#include <utility>

#include "core/CoDelegator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"

namespace Tandem {
namespace {

// A function-local static is built on first use, so the layer can be installed at any point of
// start-up.
MockAdsUI::OverlayLayer& CurrentOverlayLayer() {
    static MockAdsUI::OverlayLayer layer;
    return layer;
}

}  // namespace

void MockAdsUI::SetOverlayLayer(OverlayLayer layer) {
    CurrentOverlayLayer() = std::move(layer);
}

// The panel covers the whole screen on the top canvas, so nothing behind it takes taps while an
// ad shows: a dark backdrop, the ad's message, the seconds left, and the close button that
// appears once the countdown has run out.
MockAdsUI* MockAdsUI::Create(Platform::Transform* parent) {
    using Platform::UiFactory;
    Platform::GameObject* root = Platform::GameObject::Create("MockAdsUI", parent);
    MockAdsUI* ui = root->AddComponent<MockAdsUI>();
    Platform::Transform* top = &root->transform();
    // Both an uninstalled lookup and one that returns null leave the panel under its own object.
    if (const OverlayLayer& layer = CurrentOverlayLayer()) {
        if (Platform::Transform* overlay = layer()) top = overlay;
    }
    Platform::UiImage* backdrop =
        UiFactory::CreateImage("MockAdsPanel", top, Platform::Color::Rgb(10, 12, 24, 235));
    backdrop->GetRectTransform()->Stretch();
    Platform::GameObject* container = &backdrop->gameObject();

    Platform::Text* text = UiFactory::CreateText("Text", &container->transform(), "", 34);
    text->GetRectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {480, 120},
                                        {0, 120});
    Platform::Text* time = UiFactory::CreateText("TimeText", &container->transform(), "", 72);
    time->GetRectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100},
                                        {0, -20});
    Platform::Button* close = UiFactory::CreateButton("CloseBtn", &container->transform(),
                                                      Platform::Color::Rgb(230, 230, 235));
    close->GetComponent<Platform::RectTransform>()->SetLayout({1, 1}, {1, 1}, {1, 1}, {160, 70},
                                                              {-24, -24});
    Platform::Text* label = UiFactory::CreateText("Label", &close->transform(), "CLOSE", 30);
    label->SetColor(Platform::Color::Rgb(20, 20, 30));
    label->GetRectTransform()->Stretch();
    // The listener holds a handle rather than a bare pointer, so a click that arrives after the
    // component is gone does nothing.
    Platform::Handle<MockAdsUI> self = ui;
    ui->mCloseClick = close->OnClick().AddListener([self] {
        if (MockAdsUI* panel = self.Get()) panel->OnCloseClick();
    });

    close->gameObject().SetActive(false);
    // IsShown reads the container's active state, so a panel left active here would make
    // ShowMessge refuse the first ad.
    container->SetActive(false);
    ui->Container = container;
    ui->closeBtn = &close->gameObject();
    ui->mText = text;
    ui->mTimeText = time;
    return ui;
}

void MockAdsUI::RefreshTexts() {
    if (Platform::Text* t = mText.Get()) t->SetText(textUI);
    if (Platform::Text* t = mTimeText.Get()) t->SetText(timeTextUI);
}

bool MockAdsUI::IsShown() const {
    Platform::GameObject* panel = Container.Get();
    return panel && panel->ActiveSelf();
}

bool MockAdsUI::IsCountingDown() const {
    return CoDelegator::IsRunning(mCountDown);
}

void MockAdsUI::ShowMessge(const std::string& text, float showCloseMills, Callback cb) {
    Platform::GameObject* panel = Container.Get();
    if (!panel) {
        Platform::Log::Error("MockAdsUI has no Container; ad refused");
        if (cb) cb(false);
        return;
    }
    // The refused caller gets its answer at once, and the callback of the ad on screen stays
    // untouched because the member is only assigned further down.
    if (panel->ActiveSelf()) {
        Platform::Log::Info("activeSelf return ");
        if (cb) cb(false);
        return;
    }
    panel->SetActive(true);
    if (Platform::GameObject* close = closeBtn.Get()) close->SetActive(false);
    textUI = text;
    timeTextUI.clear();
    RefreshTexts();
    callback = std::move(cb);
    // Fractions are dropped: 5.0 counts 5 seconds and 2.9 counts 2. Zero, negative and NaN lengths
    // give 0, which brings the close button without any wait.
    int seconds = showCloseMills > 0 ? static_cast<int>(showCloseMills) : 0;
    mCountDown = CoDelegator::Start(CoCountDown(this, seconds));
}

// For 5 seconds the panel reads 5, 4, 3, 2, 1, each for one second, and then the button appears.
// The handle is resolved again after every wait, since the panel may have been destroyed
// meanwhile; the routine then simply ends.
Platform::Routine MockAdsUI::CoCountDown(Platform::Handle<MockAdsUI> self, int seconds) {
    for (int n = seconds; n > 0; --n) {
        MockAdsUI* ui = self.Get();
        if (!ui) co_return;
        ui->timeTextUI = std::to_string(n);
        ui->RefreshTexts();
        co_await Platform::WaitSeconds{1.f};
    }
    if (MockAdsUI* ui = self.Get()) {
        ui->timeTextUI.clear();
        ui->RefreshTexts();
        if (Platform::GameObject* close = ui->closeBtn.Get()) close->SetActive(true);
    }
}

void MockAdsUI::StopCountDown() {
    // A countdown left running would go on writing its numbers and reveal the close button in the
    // middle of the next ad.
    CoDelegator::Stop(mCountDown);
    mCountDown = {};
}

void MockAdsUI::Close(bool paid) {
    StopCountDown();
    // Taking the callback out of the member first means it cannot run twice for one ad. A
    // moved-from std::function has an unspecified state, hence the explicit null.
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
    // A visible button means the countdown had finished, so hiding then pays just as a click
    // would.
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
    // OnCloseClick ignores a hidden button, so it is revealed first; the countdown was stopped
    // above and cannot interfere.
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

// Whoever waits for the ad still gets an answer, and it is false even if the countdown had already
// run out.
void MockAdsUI::OnDestroy() {
    StopCountDown();
    Callback cb = std::move(callback);
    callback = nullptr;
    if (cb) cb(false);
}

}  // namespace Tandem
