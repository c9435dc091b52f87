/*
 * Turns a press on a refusing button into a toast that carries mWhy.
 */
#include "ui/base/RefusalTip.h"

#include "core/Toast.h"
#include "platform/GameObject.h"
#include "platform/ui/Selectable.h"

namespace Tandem {

RefusalTip* RefusalTip::On(Platform::GameObject& object) {
    if (RefusalTip* tip = object.GetComponent<RefusalTip>()) return tip;
    return object.AddComponent<RefusalTip>();
}

void RefusalTip::OnPointerClick(Platform::PointerEventData&) {
    if (mWhy.empty()) return;
    const Platform::Selectable* button = GetComponent<Platform::Selectable>();
    // An object without a Selectable counts as refusing, so a press on it shows the reason too.
    if (button && button->IsInteractable()) return;
    Toast::Show(mWhy);
}

}  // namespace Tandem
