/*
 * Pushes a buff's remaining time into two optional widgets; it keeps no clock, so the display
 * moves only when refreshed.
 */
#include "ui/hud/TopBuffView.h"

#include "economy/Util.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace Tandem {

void TopBuffView::RefreshView(float leftTime, float maxTime) {
    if (Platform::Text* txt = txtLeftTime.Get()) txt->SetText(Util::GetTimeDesc(leftTime, true));
    if (Platform::UiImage* img = imgProgress.Get()) {
        img->SetFillAmount(maxTime > 0 ? leftTime / maxTime : 0.f);
    }
}

}  // namespace Tandem
