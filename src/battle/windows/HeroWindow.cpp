/*
 * Ties the scrolling list to the hero table. InitCtrl gives the list a static cell callback and
 * the card count once; from then on an opening only asks the list to redraw, and OnCell looks up
 * the row for the level it is handed.
 */
#include "battle/windows/HeroWindow.h"

#include "battle/roster/RefHero.h"
#include "battle/windows/HeroItemView.h"
#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/ui/CircularScrollList.h"
#include "ui/base/ZrButton.h"

namespace Pylon {

void HeroWindow::InitCtrl() {
    const Platform::GameObject& go = gameObject();
    mBtnClose = Tandem::Util::GetChildControl<Tandem::ZrButton>(go, "Panel/BtnClose");
    mCircularScroll =
        Tandem::Util::GetChildControl<Platform::CircularScrollList>(go, "Panel/Scroll");
    if (Tandem::ZrButton* close = mBtnClose.Get()) {
        Platform::Handle<HeroWindow> self(this);
        mWhileAlive += close->onClick().AddListener([self] {
            if (HeroWindow* win = self.Get()) win->CloseWindow();
        });
    }
    if (Platform::CircularScrollList* list = mCircularScroll.Get()) {
        // The callback goes in before the count, so the list already has it when it starts to fill
        // cells.
        list->Init(&HeroWindow::OnCell);
        list->ShowList(kCardCount);
    }
}

void HeroWindow::OnPreOpen() {
    Refresh();
}

void HeroWindow::Refresh() {
    if (Platform::CircularScrollList* list = mCircularScroll.Get()) list->Refresh();
}

void HeroWindow::OnCell(Platform::GameObject* cell, int level) {
    HeroItemView* view = cell ? cell->GetComponent<HeroItemView>() : nullptr;
    if (!view) return;
    // The RefPtr holds the row until SetData returns.
    RefPtr<RefHero> row = RefHero::GetRef(level);
    view->SetData(row.get());
}

}  // namespace Pylon
