#pragma once

#include "core/GameEvents.h"
#include "persistence/FlashType2String.h"
#include "platform/Object.h"
#include "ui/base/BaseWindowWrapper.h"

namespace Platform {
class Text;
class Transform;
}  // namespace Platform

namespace Tandem {

class LGFlashTxt;

// The banner of the flash texts: one line, chosen by kind from mFlashType2String, shown while
// the flash-text manager says so (LGFlashTxt). A kind without a text leaves the banner as it
// is. The launcher opens it once at start-up and never closes it.
class FlashTxtWindow : public BaseWindowWrapper<FlashTxtWindow> {
public:
    static constexpr const char* kTxtParentPath = "TxtParent";  // the banner under the window
    static constexpr const char* kTxtPath = "TxtParent/Txt";    // its text

    FlashType2String mFlashType2String;                // the text of each kind (content)
    Platform::Handle<Platform::Transform> mTxtParent;  // the banner, hidden when nothing flashes
    Platform::Handle<Platform::Text> mTxt;             // the banner's text

    // Finds the banner and its text (unless set) and hides the banner.
    void InitCtrl() override;
    void InitMsg() override;

    void OnFlashTxt(const LGFlashTxt& evt);
    // The banner is on screen.
    bool IsBannerShown() const;

private:
    void SetBannerShown(bool shown);
};

}  // namespace Tandem
