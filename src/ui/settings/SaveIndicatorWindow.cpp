/*
 * Turns the result of each preference write into something the player sees. The write listener
 * calls OnWrite, which shows or hides the failure message and on success starts a countdown;
 * LogicUpdate runs that countdown down and takes the icon's brightness from it. Controls missing
 * from the window are skipped, so each part works without the others.
 */
#include "ui/settings/SaveIndicatorWindow.h"

#include <cmath>

#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace Tandem {

void SaveIndicatorWindow::InitCtrl() {
    mIcon = Util::GetChildControl<Platform::UiImage>(gameObject(), "SaveIcon");
    if (Platform::Transform* fail = transform().Find("SaveError")) mFail = &fail->gameObject();
    mFailText = Util::GetChildControl<Platform::Text>(gameObject(), "SaveError/Text");
    if (Platform::UiImage* icon = mIcon.Get()) icon->gameObject().SetActive(false);
    if (Platform::GameObject* fail = mFail.Get()) fail->SetActive(false);
}

void SaveIndicatorWindow::InitMsg() {
    // The listener holds a handle instead of the bare window, and does nothing once the handle no
    // longer resolves.
    Platform::Handle<SaveIndicatorWindow> self(this);
    mWhileOpen += Platform::Prefs::AddWriteListener([self](bool ok, const std::string&) {
        if (SaveIndicatorWindow* w = self.Get()) w->OnWrite(ok);
    });
}

void SaveIndicatorWindow::OnWrite(bool ok) {
    if (Platform::GameObject* fail = mFail.Get()) fail->SetActive(!ok);
    if (Platform::Text* text = mFailText.Get()) text->SetText(kFailText);
    // A failure starts no blink, but one already running from an earlier success is left to
    // finish.
    if (!ok) return;
    mBlinkLeft = kBlinkSeconds;
    if (Platform::UiImage* icon = mIcon.Get()) icon->gameObject().SetActive(true);
}

void SaveIndicatorWindow::LogicUpdate() {
    Platform::UiImage* icon = mIcon.Get();
    if (!icon || mBlinkLeft <= 0) return;
    mBlinkLeft -= Platform::Time::UnscaledDeltaTime();
    if (mBlinkLeft <= 0) {
        icon->gameObject().SetActive(false);
        return;
    }
    // The remainder within a period picks the phase: with 0.7 s left it is 0.3, above 0.2, so
    // bright; with 0.5 s left it is 0.1, so dim.
    const float alpha = std::fmod(mBlinkLeft, kBlinkPeriod) > kBlinkPeriod * 0.5f ? 1.f : 0.35f;
    // The group is found once: a blink runs every frame of a second after each save.
    Platform::CanvasGroup* group = mIconGroup.Get();
    // A cached group that sits on another object than the present icon is looked up again.
    if (!group || &group->gameObject() != &icon->gameObject()) {
        group = Util::AddMissingComponent<Platform::CanvasGroup>(icon->gameObject());
        mIconGroup = group;
    }
    group->SetAlpha(alpha);
}

bool SaveIndicatorWindow::IconShown() const {
    const Platform::UiImage* icon = mIcon.Get();
    return icon && icon->gameObject().ActiveSelf();
}

bool SaveIndicatorWindow::FailureShown() const {
    const Platform::GameObject* fail = mFail.Get();
    return fail && fail->ActiveSelf();
}

std::string SaveIndicatorWindow::FailureText() const {
    const Platform::Text* text = mFailText.Get();
    return text ? text->GetText() : std::string();
}

}  // namespace Tandem
