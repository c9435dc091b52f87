#pragma once

#include "core/Subscription.h"
#include "platform/Object.h"

namespace Platform {
class GameObject;
class UiImage;
}  // namespace Platform

namespace Tandem {

class TipInfo;
class ZrButton;

// One tip button on the head-up display, around a scene object with a button "BtnInformation"
// and its icon "BtnInformation/Image". Show puts a drawn tip on it; a tap hands the tip to the
// window of its kind, which owns it from then on; Close takes the tip off and recycles it.
class TipBtnView {
public:
    // Finds the button and the icon under `go` and listens to the button's clicks.
    explicit TipBtnView(Platform::GameObject* go);
    TipBtnView(const TipBtnView&) = delete;
    TipBtnView& operator=(const TipBtnView&) = delete;

    // Shows `tip` with its sprite, last among the button's siblings. Every Show carries one
    // offer: a tip still on the button is recycled first.
    void Show(TipInfo* tip);
    // Takes the tip off (recycled) and hides the button.
    void Close();
    // Opens the window for the tip's kind with the tip, then forgets it without recycling and
    // hides the button. A tip no window can take is recycled instead.
    void OnClick();

    Platform::Handle<Platform::GameObject> go;    // the button's object
    TipInfo* tipInfo = nullptr;                   // the tip on the button, or null
    bool isShow = false;                          // a tip is on the button
    Platform::Handle<ZrButton> btnTip;            // "BtnInformation"
    Platform::Handle<Platform::UiImage> imgIcon;  // "BtnInformation/Image"

private:
    // Hands `tip` to its window; false when no window took it.
    static bool OpenTipWindow(TipInfo* tip);
    void Hide();

    Subscription mClick;  // OnClick on btnTip
};

}  // namespace Tandem
