#pragma once

#include <functional>
#include <string>

#include "core/Subscription.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"

namespace Tandem {

// The mock ad panel for builds without an advertising service: shows a text and counts the
// ad's length down before the close button appears. Closing after the countdown pays
// (callback true); leaving before it does not (callback false). Only one ad at a time.
// The texts are kept as strings too, so headless runs and tests can read them.
class MockAdsUI : public Platform::Component {
public:
    using Callback = std::function<void(bool)>;

    Platform::Handle<Platform::GameObject> Container;  // the panel; active while an ad shows
    Platform::Handle<Platform::GameObject> closeBtn;   // shown once the countdown has run out
    Subscription mCloseClick;                          // OnCloseClick on closeBtn
    std::string textUI;                                // the ad's message
    std::string timeTextUI;                            // seconds left, as shown
    Callback callback;                                 // pending; called once per ad

    // Builds the panel object "MockAdsUI" (Container with Text, TimeText and CloseBtn) under
    // `parent` and returns its component. The panel itself goes on the overlay layer when one
    // is installed, else under the object.
    static MockAdsUI* Create(Platform::Transform* parent);
    // The interface's top layer, above every window (the 2D root's system canvas); installed
    // by the interface. The lookup may return null.
    using OverlayLayer = std::function<Platform::Transform*()>;
    static void SetOverlayLayer(OverlayLayer layer);

    // Shows `text` for an ad of `showCloseMills` seconds (whole seconds; the name is historic).
    // Refused with cb(false) while an ad is shown.
    void ShowMessge(const std::string& text, float showCloseMills, Callback cb);
    // The close button: pays the pending callback and hides the panel. Ignored while the
    // button is hidden (the countdown is running).
    void OnCloseClick();
    // Hides the panel; the pending callback learns whether the ad had run to its end.
    void Hide();

    // The viewer watches the ad to its end and closes it (headless runs, tests).
    bool Complete();
    // The viewer leaves before the end: no reward.
    bool Abandon();

    bool IsShown() const;
    bool IsCountingDown() const;

    void OnDestroy() override;

private:
    static Platform::Routine CoCountDown(Platform::Handle<MockAdsUI> self, int seconds);
    void StopCountDown();
    void RefreshTexts();
    void Close(bool paid);

    Platform::RoutineHandle mCountDown;          // the running countdown, if any
    Platform::Handle<Platform::Text> mText;      // shows textUI
    Platform::Handle<Platform::Text> mTimeText;  // shows timeTextUI
};

}  // namespace Tandem
