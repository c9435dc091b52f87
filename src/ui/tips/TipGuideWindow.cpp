#include "ui/tips/TipGuideWindow.h"

#include "core/LaunchConfig.h"
#include "meta/tips/RefTipGuide.h"
#include "meta/tips/TipGuideInfo.h"
#include "platform/Log.h"
#include "presentation/IconImage.h"

namespace Tandem {

void TipGuideWindow::OpenWindow(TipInfo* info) {
    auto* guide = dynamic_cast<TipGuideInfo*>(info);
    if (!guide) {
        Platform::Log::Error("tipGuideInfo cant be null");
        if (info) info->Recycle();  // a tip of another kind still goes back to its part
        return;
    }
    TakeTip(info);
    tipGuideInfo = guide;
    OpenOrRefresh();
}

std::string TipGuideWindow::ButtonText(int guideType) {
    switch (static_cast<TipGuideType>(guideType)) {
        case TipGuideType::Research:
        case TipGuideType::Shop:
        case TipGuideType::Spin:
            return "GO";
        default:
            return "OK";
    }
}

void TipGuideWindow::InitCtrl() {
    TipInfoWindow::InitCtrl();
    txtDesc = Util::GetChildControl<Platform::Text>(gameObject(), "Root/BG/txtDesc");
}

void TipGuideWindow::Refresh() {
    if (!tipGuideInfo) return;
    const RefTipGuide& row = *tipGuideInfo->refTipGuide;
    if (Platform::Text* desc = txtDesc.Get()) desc->SetText(row.Desc);
    IconImage::Show(imgIcon.Get(), row.TitleIcon());
    if (Platform::Text* btn = txtBtn.Get())
        btn->SetText(ButtonText(static_cast<int>(row.mTipGuideType)));
}

void TipGuideWindow::OnOKClick() {
    const TipGuideType type =
        tipGuideInfo ? tipGuideInfo->refTipGuide->mTipGuideType : TipGuideType::Upgrade;
    // By name: the feature windows belong to their own managers, which exist only under their
    // flags (without a launcher, as in tools, the window is simply asked for).
    const LaunchConfig* launch = LaunchConfig::Active();
    if (type == TipGuideType::Mission && (!launch || launch->mEnableMission)) {
        WindowMgr::Instance().OpenWindow("MissionWindow");
    }
    if (type == TipGuideType::Spin && (!launch || launch->mEnableSpin)) {
        WindowMgr::Instance().OpenWindow("SpinWindow");
    }
    CloseWindow();
}

void TipGuideWindow::OnCloseClick() {
    CloseWindow();
}

void TipGuideWindow::OnPreClose() {
    TipInfoWindow::OnPreClose();
    tipGuideInfo = nullptr;
}

}  // namespace Tandem
