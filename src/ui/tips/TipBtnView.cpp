/*
 * Carries one tip at a time from the panel to a window. Show stores the tip and marks the button
 * taken; OnClick passes the tip on, while Close recycles it, and both end in Hide, which frees the
 * button for the panel. A tip held in tipInfo belongs to this button, so each path that clears the
 * pointer must hand the tip over or recycle it.
 */
#include "ui/tips/TipBtnView.h"

#include "economy/Util.h"
#include "meta/tips/RefTipGift.h"
#include "meta/tips/TipGiftInfo.h"
#include "meta/tips/TipInfo.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/UiImage.h"
#include "presentation/IconImage.h"
#include "ui/base/ZrButton.h"
#include "ui/tips/TipGiftWindow.h"
#include "ui/tips/TipGoldItemWindow.h"
#include "ui/tips/TipGuideWindow.h"
#include "ui/tips/TipNewsWindow.h"

namespace Tandem {

TipBtnView::TipBtnView(Platform::GameObject* go_) : go(go_) {
    if (!go_) {
        Platform::Log::Error("TipBtnView has no object");
        return;
    }
    btnTip = Util::GetChildControl<ZrButton>(*go_, "BtnInformation");
    imgIcon = Util::GetChildControl<Platform::UiImage>(*go_, "BtnInformation/Image");
    if (ZrButton* btn = btnTip.Get()) {
        // The listener captures this, so the view must keep its address: copying is deleted, and
        // the panel holds its views by unique_ptr.
        mClick = btn->onClick().AddListener([this] { OnClick(); });
    } else {
        Platform::Log::Error("TipBtnView {0} has no BtnInformation", go_->Name());
    }
}

void TipBtnView::Show(TipInfo* tip) {
    if (tipInfo) tipInfo->Recycle();  // its offer goes back, even for the same gift object
    tipInfo = tip;
    isShow = true;
    IconImage::Show(imgIcon.Get(), tip ? tip->TipSprite() : Platform::Sprite{});
    if (Platform::GameObject* obj = go.Get()) {
        // Being last among the siblings puts the button at the bottom of the panel's column.
        obj->transform().SetAsLastSibling();
        obj->SetActive(true);
    }
}

void TipBtnView::Close() {
    TipInfo* tip = tipInfo;
    // Cleared before Recycle, so the button no longer holds a tip that has gone back.
    tipInfo = nullptr;
    if (tip) tip->Recycle();
    Hide();
}

void TipBtnView::OnClick() {
    TipInfo* tip = tipInfo;
    if (!tip) return;  // a click on an empty button
    // The button gives up the tip before a window gets it, so a later Show cannot recycle a tip
    // that the window now owns.
    tipInfo = nullptr;
    if (!OpenTipWindow(tip)) tip->Recycle();
    Hide();
}

// True means that the window's instance existed and was given the tip; on false the tip is still
// the caller's to recycle.
bool TipBtnView::OpenTipWindow(TipInfo* tip) {
    switch (tip->tipType) {
        case TipType::Gift: {
            auto* gift = dynamic_cast<TipGiftInfo*>(tip);
            // A tip marked Gift that is not a TipGiftInfo counts as None and ends in the error
            // below.
            const TipGiftType kind = gift ? gift->refTipGift->mTipGiftType : TipGiftType::None;
            if (kind == TipGiftType::GoldProduct) {
                TipGoldItemWindow* win = TipGoldItemWindow::Instance();
                if (win) win->OpenWindow(gift);
                return win != nullptr;
            }
            if (kind == TipGiftType::Cash) {
                TipGiftWindow* win = TipGiftWindow::Instance();
                if (win) win->OpenWindow(tip);
                return win != nullptr;
            }
            Platform::Log::Error("TipBtnView: no window for a gift of type {0}",
                                 static_cast<int>(kind));
            return false;
        }
        case TipType::News: {
            TipNewsWindow* win = TipNewsWindow::Instance();
            if (win) win->OpenWindow(tip);
            return win != nullptr;
        }
        case TipType::Guide: {
            TipGuideWindow* win = TipGuideWindow::Instance();
            if (win) win->OpenWindow(tip);
            return win != nullptr;
        }
    }
    return false;
}

void TipBtnView::Hide() {
    if (Platform::GameObject* obj = go.Get()) obj->SetActive(false);
    // isShow is what TipBtnPanel::ShowTip tests to find a free button.
    isShow = false;
}

}  // namespace Tandem
