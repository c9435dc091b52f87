#pragma once

#include <cstdint>

#include "core/Subscription.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/tween/Tween.h"

namespace Platform {
class RectTransform;
class Text;
class UiImage;
}  // namespace Platform

namespace Tandem {

class MissionInfo;
class ZrButton;

// One row of the mission window: the slot's description, reward and progress, a claim button
// and, while the mission is not done and a video is ready, a skip-by-video button. A claimed
// row slides out to the right; the row that then receives the next mission slides in from the
// left.
class MissionItemView : public Platform::Component {
public:
    static constexpr float kSlideSecs = 0.5f;  // each slide, out or in

    Platform::Handle<Platform::RectTransform> bg;  // the row body that slides
    Platform::Handle<Platform::Text> txtDesc;      // description with the target
    Platform::Handle<Platform::Text> txtReward;    // reward amount
    Platform::Handle<Platform::UiImage> imgFill;   // progress / target
    Platform::Handle<Platform::Text> txtFill;      // "progress/target" on the bar; optional
    Platform::Handle<ZrButton> btnComplete;        // claim
    Platform::Handle<ZrButton> btnSkip;            // complete through a rewarded video
    MissionInfo* missionInfo = nullptr;            // the slot shown; owned by MissionMgr
    Platform::Tween tweener;                       // the running slide, if any
    float offsetBgX = 750;                         // how far the body slides, canvas units
    bool mSlideIn = false;                         // set once the row's mission was claimed

    // Wires the two buttons.
    void Start() override;

    // Shows slot `info` (sliding in when the row has just been claimed); hidden when empty.
    void SetData(MissionInfo* info);
    // Texts, fill and which button is offered.
    void Refresh();
    void OnCompleteClick();
    void OnAdClick();
    // The slot at `index` was claimed: when it is this row's, slide out, then let the window
    // rebuild its list. Returns whether this row took it.
    bool CheckComplete(int32_t index);
    void ClearData();

    bool IsSliding() const { return tweener.IsActive(); }

private:
    Subscriptions mSubscriptions;  // its buttons' clicks, for the view's life
    // The reward's flight from the pressed button (the row when it has none).
    void FlyReward(const ZrButton* from, int32_t count) const;
    static void OnAdComplete(Platform::Handle<MissionItemView> self, int32_t index);
};

}  // namespace Tandem
