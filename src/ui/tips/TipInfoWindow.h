#pragma once

#include <cstddef>

#include "economy/Util.h"
#include "meta/tips/TipInfo.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/base/BaseWindowWrapper.h"
#include "ui/base/ZrButton.h"

namespace Tandem {

// The base of the tip windows (guide, news, cash gift): a card with a title, an icon, a close
// button and an OK button. T is the concrete window class itself; Instance() and OpenWindow()
// come from BaseWindowWrapper<T>.
//
// Ownership: a tip handed to the window (by the tip button) belongs to it until the window
// closes, when it is recycled and forgotten. Every hand-over carries one offer of its part; a
// tip handed over while the window is open replaces the one shown, whose offer goes back to
// its part (also when both are the same gift object, offered twice).
template <class T>
class TipInfoWindow : public BaseWindowWrapper<T> {
public:
    Platform::Handle<ZrButton> btnClose;          // "Root/BG/btnClose"
    Platform::Handle<ZrButton> btnOK;             // "Root/BG/btnOK"
    Platform::Handle<Platform::Text> txtTitle;    // "Root/BG/title"
    Platform::Handle<Platform::Text> txtBtn;      // "Root/BG/btnOK/Text"
    Platform::Handle<Platform::UiImage> imgIcon;  // "Root/BG/icon"
    TipInfo* tipInfo = nullptr;                   // the tip shown; owned while open

    virtual void OnCloseClick() {}
    virtual void OnOKClick() {}
    // Fills the controls from the tip; runs before every open.
    virtual void Refresh() {}

    void InitCtrl() override {
        const Platform::GameObject& go = this->gameObject();
        btnClose = Util::GetChildControl<ZrButton>(go, "Root/BG/btnClose");
        btnOK = Util::GetChildControl<ZrButton>(go, "Root/BG/btnOK");
        txtTitle = Util::GetChildControl<Platform::Text>(go, "Root/BG/title");
        txtBtn = Util::GetChildControl<Platform::Text>(go, "Root/BG/btnOK/Text");
        imgIcon = Util::GetChildControl<Platform::UiImage>(go, "Root/BG/icon");
    }

    void OnPreOpen() override { Refresh(); }

    void InitMsg() override {
        Platform::Handle<T> self(static_cast<T*>(this));
        if (ZrButton* close = btnClose.Get()) {
            this->mWhileOpen += close->onClick().AddListener([self] {
                if (T* w = self.Get()) w->OnCloseClick();
            });
        }
        if (ZrButton* ok = btnOK.Get()) {
            this->mWhileOpen += ok->onClick().AddListener([self] {
                if (T* w = self.Get()) w->OnOKClick();
            });
        }
    }

    // The base behaviour, then the tip goes back to its part and is forgotten.
    void OnPreClose() override {
        BaseWindowWrapper<T>::OnPreClose();
        ReleaseTip();
    }

protected:
    // Takes `info` as the tip to show (see the ownership rule above).
    void TakeTip(TipInfo* info) {
        ReleaseTip();
        tipInfo = info;
    }

    // Opens the window with the tip taken, or, when it is open already, shows the new tip.
    void OpenOrRefresh() {
        if (this->hasOpen) {
            Refresh();
            return;
        }
        WindowMgr::Instance().OpenWindow<T>();
    }

    // Recycles and forgets the tip, if any.
    void ReleaseTip() {
        TipInfo* tip = tipInfo;
        tipInfo = nullptr;
        if (tip) tip->Recycle();
    }
};

}  // namespace Tandem
