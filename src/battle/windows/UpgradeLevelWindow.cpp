/*
 * Shows two hero rows side by side, opened through the pop-up queue and not directly. The static
 * OpenWindow hands ModalQueue a callback; when the queue runs it, the window opens and Show fills
 * both halves through ShowSide. InitCtrl finds the controls and hooks up the OK button, whose tap
 * empties both models and closes the window.
 */
#include "battle/windows/UpgradeLevelWindow.h"

#include <fmt/format.h>

#include "battle/BattleRes.h"
#include "battle/roster/RefHero.h"
#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"
#include "ui/base/ModalQueue.h"
#include "ui/base/ModelShowView.h"
#include "ui/base/ZrButton.h"

namespace Pylon {
namespace {

// A null row clears both the model and the text, so a window shown again keeps nothing from the
// previous pair. Each control is skipped on its own if its handle gives null.
void ShowSide(const Platform::Handle<Tandem::ModelShowView>& view,
              const Platform::Handle<Platform::Text>& txt, const RefHero* row) {
    if (Tandem::ModelShowView* model = view.Get()) {
        if (row) {
            model->SetData(BattleRes::ProjectResPath("Hero/" + row->ShowPrefab), 0);
        } else {
            model->ClearData();
        }
    }
    if (Platform::Text* t = txt.Get())
        t->SetText(row ? fmt::format("LEVEL {0}", row->HeroLevel) : "");
}

}  // namespace

void UpgradeLevelWindow::OpenWindow(const RefPtr<RefHero>& cur, const RefPtr<RefHero>& next) {
    Platform::Log::Info("OpenUpgradeLevelWindow {0} {1}", cur ? cur->HeroLevel : 0,
                        next ? next->HeroLevel : 0);
    // The callback may run after this function has returned, so it captures copies of both RefPtrs
    // and not references to the parameters.
    Tandem::ModalQueue::Instance().Request(Tandem::AutoPopup::LevelUp, [cur, next] {
        // Qualified with the base's name because the two-argument OpenWindow of this class hides
        // the inherited one.
        BaseWindowWrapper::OpenWindow();
        if (UpgradeLevelWindow* win = Instance(); win && win->hasOpen)
            win->Show(cur.get(), next.get());
    });
}

void UpgradeLevelWindow::InitCtrl() {
    const Platform::GameObject& go = gameObject();
    mTxtCurLevel = Tandem::Util::GetChildControl<Platform::Text>(go, "Panel/Cur/TxtLevel");
    mTxtNextLevel = Tandem::Util::GetChildControl<Platform::Text>(go, "Panel/Next/TxtLevel");
    mModelCur = Tandem::Util::GetChildControl<Tandem::ModelShowView>(go, "Panel/Cur/Model");
    mModelNext = Tandem::Util::GetChildControl<Tandem::ModelShowView>(go, "Panel/Next/Model");
    mBtnOK = Tandem::Util::GetChildControl<Tandem::ZrButton>(go, "Panel/BtnOK");
    if (Tandem::ZrButton* ok = mBtnOK.Get()) {
        // The listener holds a handle instead of a raw this, so a tap that finds the window gone
        // gets null and does nothing.
        Platform::Handle<UpgradeLevelWindow> self(this);
        mWhileAlive += ok->onClick().AddListener([self] {
            if (UpgradeLevelWindow* win = self.Get()) win->OnBtnOK();
        });
    }
}

void UpgradeLevelWindow::Show(const RefHero* cur, const RefHero* next) {
    ShowSide(mModelCur, mTxtCurLevel, cur);
    ShowSide(mModelNext, mTxtNextLevel, next);
}

void UpgradeLevelWindow::OnBtnOK() {
    if (Tandem::ModelShowView* model = mModelCur.Get()) model->ClearData();
    if (Tandem::ModelShowView* model = mModelNext.Get()) model->ClearData();
    CloseWindow();
}

}  // namespace Pylon
