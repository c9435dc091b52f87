#pragma once

#include "ui/tips/TipInfoWindow.h"

namespace Tandem {

class TipNewsInfo;

// A news tip: its headline and text. OK and close both only close.
//   TipNewsWindow::Instance()->OpenWindow(tip);   // the tip button
class TipNewsWindow : public TipInfoWindow<TipNewsWindow> {
public:
    Platform::Handle<Platform::Text> txtNewsTitle;  // "Root/BG/txtTitle"
    Platform::Handle<Platform::Text> txtNewsDesc;   // "Root/BG/txtDesc"
    TipNewsInfo* tipNewsInfo = nullptr;             // the tip shown, as a news tip

    // Shows `info` (a news tip) and opens; logs "tipGiftInfo cant be null" for anything else.
    void OpenWindow(TipInfo* info);

    void InitCtrl() override;
    void Refresh() override;
    void OnOKClick() override { CloseWindow(); }
    void OnCloseClick() override { CloseWindow(); }
    void OnPreClose() override;
};

}  // namespace Tandem
