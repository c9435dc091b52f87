/*
 * Shows the remaining time or hides the object; only exactly 0 hides it, so 0.4 still shows the
 * button.
 */
#include "ui/base/LeftTimeBtn.h"

#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace Tandem {

void LeftTimeBtn::SetLeftTime(float secs) {
    if (secs == 0) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    if (Platform::Text* txt = txtLeftTime.Get()) txt->SetText(Util::GetTimeDesc(secs, true));
}

}  // namespace Tandem
