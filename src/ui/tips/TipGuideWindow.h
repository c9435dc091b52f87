#pragma once

#include <string>

#include "ui/tips/TipInfoWindow.h"

namespace Tandem {

class TipGuideInfo;

// A guide tip: the feature's picture and a line of text. OK opens the feature's window for
// missions ("OK") and the spin wheel ("GO") when that feature is on, then closes; the other
// features only close.
//   TipGuideWindow::Instance()->OpenWindow(tip);   // the tip button
class TipGuideWindow : public TipInfoWindow<TipGuideWindow> {
public:
    Platform::Handle<Platform::Text> txtDesc;  // "Root/BG/txtDesc"
    TipGuideInfo* tipGuideInfo = nullptr;      // the tip shown, as a guide tip

    // Shows `info` (a guide tip) and opens; logs "tipGuideInfo cant be null" for anything else.
    void OpenWindow(TipInfo* info);

    // The text of the OK button for a guide type: "GO" for Research, Shop and Spin, else "OK".
    static std::string ButtonText(int guideType);

    void InitCtrl() override;
    void Refresh() override;
    void OnOKClick() override;
    void OnCloseClick() override;
    void OnPreClose() override;
};

}  // namespace Tandem
