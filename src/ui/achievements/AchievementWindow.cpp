/*
 * Runs the window that lists the current factory's achievements and the panel shown after a claim.
 * InitCtrl finds the controls and gives the list its row callback, so it has to come before
 * OnPreOpen and InitMsg, which use those handles. OnPreOpen points dataList at the manager's data
 * and shows the list, whose rows are filled by ScrollCallBack. A claim made in a row comes back
 * through ShowComplete, and OnOKClick hides the panel again.
 */
#include "ui/achievements/AchievementWindow.h"

#include <fmt/format.h>

#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/Util.h"
#include "meta/achievements/AchievementMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/CircularScrollList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/achievements/AchievementView.h"
#include "ui/base/ZrButton.h"

namespace Tandem {

void AchievementWindow::InitCtrl() {
    const Platform::GameObject& go = gameObject();
    btnClose = Util::GetChildControl<ZrButton>(go, "Root/BG/btnClose");
    if (Platform::Transform* row =
            transform().Find("Root/BG/achievementBg/Scroll/achievements/achievement")) {
        itemTemplate = &row->gameObject();
        // The model row holds no achievement of its own, so it must not be seen among the filled
        // ones.
        row->gameObject().SetActive(false);
    }
    circularScroll =
        Util::GetChildControl<Platform::CircularScrollList>(go, "Root/BG/achievementBg/Scroll");
    SR = Util::GetChildControl<Platform::ScrollRect>(go, "Root/BG/achievementBg/Scroll");
    if (Platform::CircularScrollList* list = circularScroll.Get()) {
        // The callback is kept by the list, so it holds a handle and checks that the window still
        // exists.
        Platform::Handle<AchievementWindow> self(this);
        list->Init([self](Platform::GameObject* row, int n) {
            if (AchievementWindow* win = self.Get()) win->ScrollCallBack(row, n);
        });
    }
    if (Platform::Transform* panel = transform().Find("Root/Complete")) {
        completePanel = &panel->gameObject();
        panel->gameObject().SetActive(false);
    }
    txtTip = Util::GetChildControl<Platform::Text>(go, "Root/Complete/txtTip");
    btnOK = Util::GetChildControl<ZrButton>(go, "Root/Complete/btnOK");
}

int AchievementWindow::DataCount() const {
    return dataList ? static_cast<int>(dataList->size()) : 0;
}

void AchievementWindow::OnPreOpen() {
    AchievementMgr* mgr = AchievementMgr::Instance();
    // Borrows the manager's own vector and copies nothing, so a claim made through a row changes
    // the manager's data directly. Without a manager the pointer is null and DataCount gives 0,
    // which shows an empty list.
    dataList = mgr ? &mgr->GetDataList(FactoryMgr::Instance().CurFacID()) : nullptr;
    Platform::Log::Info("AchievementWindow {0}", DataCount());
    if (Platform::CircularScrollList* list = circularScroll.Get()) {
        list->ShowList(DataCount());
        list->Refresh();
    }
    mScrollToTop = true;
}

void AchievementWindow::LogicUpdate() {
    if (!mScrollToTop) return;
    // Cleared before scrolling so that this happens once per opening; later frames leave the
    // player's scroll position alone.
    mScrollToTop = false;
    if (Platform::CircularScrollList* list = circularScroll.Get()) list->ScrollToTop();
}

void AchievementWindow::InitMsg() {
    Platform::Handle<AchievementWindow> self(this);
    if (ZrButton* close = btnClose.Get()) {
        mWhileOpen += close->onClick().AddListener([self] {
            if (AchievementWindow* win = self.Get()) win->CloseWindow();
        });
    }
    if (ZrButton* ok = btnOK.Get()) {
        mWhileOpen += ok->onClick().AddListener([self] {
            if (AchievementWindow* win = self.Get()) win->OnOKClick();
        });
    }
}

void AchievementWindow::ScrollCallBack(Platform::GameObject* row, int n) {
    if (!row) return;
    // A row gets its view on the first fill and keeps it when the list reuses the row for another
    // entry.
    AchievementView* view = Util::AddMissingComponent<AchievementView>(*row);
    // Rows count from 1 and entries from 0: with 5 entries, rows 1 to 5 show entries 0 to 4, while
    // row 0 or 6 gets null data and is hidden. This test also guards the dereference of dataList
    // below, as a null list has a count of 0.
    if (n < 1 || n > DataCount()) {
        view->SetData(row, nullptr);
        return;
    }
    // The view keeps this pointer into the vector, so adding or removing entries while rows are
    // shown could leave it dangling.
    view->SetData(row, &(*dataList)[static_cast<size_t>(n - 1)]);
}

void AchievementWindow::ShowComplete(FactoryType /*type*/, float profit) {
    if (Platform::Text* tip = txtTip.Get())
        tip->SetText(fmt::format("Claimed! {0}.", AchievementView::ProfitWords(profit)));
    if (Platform::GameObject* panel = completePanel.Get()) panel->SetActive(true);
    // The row calls this after the data's Complete, so the refresh works from the new state.
    if (Platform::CircularScrollList* list = circularScroll.Get()) list->Refresh();
}

void AchievementWindow::OnOKClick() {
    if (Platform::GameObject* panel = completePanel.Get()) panel->SetActive(false);
    DataMgr::Instance()->ShowIntertitialAd();
}

}  // namespace Tandem
