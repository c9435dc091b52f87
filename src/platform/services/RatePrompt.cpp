/*
 * Shows a short confirmation overlay and keeps a handle to it in shared state. ShowRate builds the
 * overlay or, if one is up, refills its timer; the timer component and a tap on the backdrop both
 * end in Dismiss. Dismiss drops the handle at once, so IsShowing turns false without waiting for
 * the object to go.
 */
#include "platform/services/RatePrompt.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Subscription.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"

namespace Platform {
namespace {

constexpr Vector2 kReference{540, 960};  // the portrait layout the overlay is drawn for
// In reference units: centred in the 540-wide layout, the panel leaves 60 free on either side.
constexpr Vector2 kPanelSize{420, 150};

// Counts the confirmation's time on screen and takes it away when it is up.
class RatePromptTimer : public Component {
public:
    float mLeft = RatePrompt::kShowSeconds;  // unscaled seconds still to show
    Subscription mBackdropClick;             // a tap on the backdrop dismisses

    void Update() override {
        // Checked once per update, so the overlay can outlast its time by part of a frame: with
        // one-second frames 2.5 goes to 1.5, 0.5, then -0.5, and the third update dismisses it.
        mLeft -= Time::UnscaledDeltaTime();
        if (mLeft <= 0) RatePrompt::Dismiss();
    }
};

struct State {
    Handle<GameObject> mOverlay;  // the overlay on screen, or none
    int mShown = 0;
};

State& S() {
    static State state;
    return state;
}

GameObject* BuildOverlay() {
    Canvas* canvas = UiFactory::CreateCanvas(RatePrompt::kObjectName, RatePrompt::kSortingOrder);
    canvas->SetReferenceResolution(kReference);
    canvas->SetScaleMode(CanvasScaleMode::Expand);  // the panel fits any window shape
    GameObject& root = canvas->gameObject();

    Button* backdrop = UiFactory::CreateButton("Backdrop", &root.transform(), {0, 0, 0, 0.45f});
    backdrop->GetComponent<RectTransform>()->Stretch();

    UiImage* panel = UiFactory::CreateImage("Panel", &root.transform(), {0.12f, 0.14f, 0.22f, 1});
    panel->GetRectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, kPanelSize, {});
    // Lets a tap on the panel's image fall through to the backdrop.
    panel->SetRaycastTarget(false);
    Text* text = UiFactory::CreateText("Text", &panel->transform(), RatePrompt::kConfirmText, 28);
    text->GetRectTransform()->Stretch();

    // The subscription is stored in the overlay's own component, so it lives as long as the
    // overlay does.
    root.AddComponent<RatePromptTimer>()->mBackdropClick =
        backdrop->OnClick().AddListener([] { RatePrompt::Dismiss(); });
    return &root;
}

}  // namespace

void RatePrompt::ShowRate() {
    // Counted before the check below, so a call that merely restarts the time counts too.
    ++S().mShown;
    Log::Info("RatePrompt ShowRate");
    // An overlay already marked for destruction can't be revived by a new time, so it is treated
    // as gone and a fresh one is built.
    if (GameObject* live = S().mOverlay.Get(); live && !live->IsPendingDestroy()) {
        if (auto* timer = live->GetComponent<RatePromptTimer>()) timer->mLeft = kShowSeconds;
        return;
    }
    S().mOverlay = BuildOverlay();
}

bool RatePrompt::IsShowing() {
    GameObject* live = S().mOverlay.Get();
    return live && !live->IsPendingDestroy();
}

void RatePrompt::Dismiss() {
    if (GameObject* live = S().mOverlay.Get()) Object::Destroy(live);
    S().mOverlay.Reset();
}

int RatePrompt::ShownCount() {
    return S().mShown;
}

void RatePrompt::Reset() {
    // Must come before the state is replaced, since the handle is what finds the overlay to
    // destroy.
    Dismiss();
    S() = State{};
}

}  // namespace Platform
