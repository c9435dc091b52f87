/*
 * Keeps a list of rows in step with MissionMgr's slots. A change event redraws through
 * RefreshList; a completion event sets inAnim and asks the rows which one shows that slot. The row
 * that accepts slides out and calls CheckAnim at the end, which drops the flag and redraws. Until
 * then changes are held back, so a row isn't rebound while it leaves.
 */
#include "ui/missions/MissionWindow.h"

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/Util.h"
#include "meta/missions/MissionMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/base/ZrButton.h"
#include "ui/missions/MissionItemView.h"

namespace Tandem {

void MissionWindow::InitCtrl() {
    btnClose = Util::GetChildControl<ZrButton>(gameObject(), "Root/BG/btnClose");
    if (Platform::Transform* row = transform().Find("Root/BG/Missions/MissionItem")) {
        itemTemplate = &row->gameObject();
        row->gameObject().SetActive(false);
    } else {
        Platform::Log::Error("MissionWindow has no row template; no missions shown");
    }
}

void MissionWindow::OnPreOpen() {
    // Goes through CheckAnim so that an inAnim left set from before can't block the first draw.
    CheckAnim();
}

void MissionWindow::InitMsg() {
    Platform::Log::Info("InitMsg");
    Platform::Handle<MissionWindow> self(this);
    if (ZrButton* close = btnClose.Get()) {
        mWhileOpen += close->onClick().AddListener([self] {
            if (MissionWindow* win = self.Get()) win->OnCloseClick();
        });
    }
    mWhileOpen += EventManager::Subscribe<LGMissionChange>(this, &MissionWindow::OnMissionChange);
    mWhileOpen +=
        EventManager::Subscribe<LGMissionComplete>(this, &MissionWindow::OnMissionComplete);
}

// Row i, made on first need as a copy of the template row under the same parent, placed
// mItemStep below the row before it.
MissionItemView* MissionWindow::RowAt(size_t i) {
    // Rows must be asked for in ascending order: a new one is appended, while i sets its name and
    // place. With the default step of 150, row 2 lies 300 below the template.
    if (i < mViewList.size()) return mViewList[i].Get();
    Platform::GameObject* model = itemTemplate.Get();
    if (!model) return nullptr;
    Platform::GameObject* go =
        Platform::Templates::Instantiate(mItemPath, model->transform().Parent());
    MissionItemView* view = go ? go->GetComponent<MissionItemView>() : nullptr;
    if (!view) {
        Platform::Log::Error("MissionWindow: row template {0} gives no MissionItemView", mItemPath);
        return nullptr;
    }
    go->SetName("MissionItem" + std::to_string(i));
    auto* from = model->GetComponent<Platform::RectTransform>();
    auto* to = go->GetComponent<Platform::RectTransform>();
    if (from && to) {
        Platform::Vector2 at = from->AnchoredPosition();
        at.y -= mItemStep * static_cast<float>(i);
        to->SetAnchoredPosition(at);
    }
    mViewList.emplace_back(view);
    return view;
}

void MissionWindow::RefreshList() {
    if (inAnim) return;
    MissionMgr* missions = MissionMgr::Instance();
    const size_t count = missions ? missions->mCurMissionList.size() : 0;
    for (size_t i = 0; i < count; ++i) {
        if (MissionItemView* row = RowAt(i)) row->SetData(missions->mCurMissionList[i].get());
    }
    // Rows beyond the slot count are hidden and kept for reuse; without a MissionMgr the count is
    // 0 and that covers all rows.
    for (size_t i = count; i < mViewList.size(); ++i) {
        if (MissionItemView* row = mViewList[i].Get()) row->ClearData();
    }
}

void MissionWindow::CheckAnim() {
    inAnim = false;
    RefreshList();
}

void MissionWindow::OnMissionComplete(const LGMissionComplete& e) {
    // Set before the rows are asked, because a row without a body calls CheckAnim at once; set
    // later, the flag would stay on.
    inAnim = true;
    bool taken = false;
    for (auto& handle : mViewList) {
        // The call stands left of ||, so each live row is asked even after one has accepted.
        if (MissionItemView* row = handle.Get())
            taken = row->CheckComplete(e.mMissionIndex) || taken;
    }
    // No row shows that slot: nothing slides, so nothing would ever end the wait.
    if (!taken) CheckAnim();
}

void MissionWindow::OnCloseClick() {
    Platform::Log::Info("OnCloseClick");
    if (inAnim) return;
    CloseWindow();
}

}  // namespace Tandem
