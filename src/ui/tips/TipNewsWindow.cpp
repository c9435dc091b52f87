/*
 * Shows a news tip on the card that TipInfoWindow provides: the tip is checked, taken over and its
 * row's headline and text are written.
 */
#include "ui/tips/TipNewsWindow.h"

#include "meta/tips/RefTipNew.h"
#include "meta/tips/TipNewsInfo.h"
#include "platform/Log.h"

namespace Tandem {

void TipNewsWindow::OpenWindow(TipInfo* info) {
    auto* news = dynamic_cast<TipNewsInfo*>(info);
    if (!news) {
        Platform::Log::Error("tipGiftInfo cant be null");
        if (info) info->Recycle();  // a tip of another kind still goes back to its part
        return;
    }
    // Taking the tip recycles the one shown before, so tipNewsInfo must follow before
    // OpenOrRefresh, which in an open window redraws from it at once.
    TakeTip(info);
    tipNewsInfo = news;
    OpenOrRefresh();
}

void TipNewsWindow::InitCtrl() {
    TipInfoWindow::InitCtrl();
    txtNewsTitle = Util::GetChildControl<Platform::Text>(gameObject(), "Root/BG/txtTitle");
    txtNewsDesc = Util::GetChildControl<Platform::Text>(gameObject(), "Root/BG/txtDesc");
}

void TipNewsWindow::Refresh() {
    if (!tipNewsInfo) return;
    const RefTipNew& row = *tipNewsInfo->refTipNews;
    if (Platform::Text* title = txtNewsTitle.Get()) title->SetText(row.Title);
    if (Platform::Text* desc = txtNewsDesc.Get()) desc->SetText(row.Desc);
}

void TipNewsWindow::OnPreClose() {
    // The base recycles the tip here; the second pointer is then cleared, so a later Refresh
    // returns early.
    TipInfoWindow::OnPreClose();
    tipNewsInfo = nullptr;
}

}  // namespace Tandem
