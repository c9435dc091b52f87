/*
 * Writes a buff's time left through Util::GetTimeDesc; without a text widget nothing happens.
 */
#include "ui/hud/LeftBuffView.h"

#include "economy/Util.h"
#include "platform/ui/Text.h"

namespace Tandem {

void LeftBuffView::RefreshView(float leftTime) {
    if (Platform::Text* txt = txtLeftTime.Get()) txt->SetText(Util::GetTimeDesc(leftTime, true));
}

}  // namespace Tandem
