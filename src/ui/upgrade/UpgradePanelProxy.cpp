/*
 * Runs one tab of the upgrade window. Init binds the panel, its list and the tab button; SetData
 * then stores the current items in infoList, and the list calls ScrollCallBack for its rows, which
 * look up their item there. Show switches the panel and ClearData unwires the button. Init has to
 * come first, since SetData skips a list that was not found.
 */
#include "ui/upgrade/UpgradePanelProxy.h"

#include "core/CoDelegator.h"
#include "economy/FactoryMgr.h"
#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/CircularScrollList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/base/ZrButton.h"
#include "ui/upgrade/UpgradeView.h"
#include "ui/upgrade/UpgradeWindow.h"

namespace Tandem {

void UpgradePanelProxy::Init(Platform::GameObject* panel, ZrButton* title, UpgradeType type) {
    ItemGO = panel;
    btnTitle = title;
    upgradeType = type;
    if (!panel) {
        Platform::Log::Error("UpgradePanelProxy {0}: no panel", UpgradeTypeName(type));
        return;
    }
    circularScroll = Util::GetChildControl<Platform::CircularScrollList>(*panel, "panel");
    SR = Util::GetChildControl<Platform::ScrollRect>(*panel, "panel");
    Platform::CircularScrollList* list = circularScroll.Get();
    if (!list) {
        Platform::Log::Error("UpgradePanelProxy {0}: no list at panel", UpgradeTypeName(type));
        return;
    }
    // The callback keeps a plain pointer to this proxy, so the proxy must stay at its address for
    // as long as the list can call it.
    list->Init([this](Platform::GameObject* row, int n) { ScrollCallBack(row, n); });
}

void UpgradePanelProxy::SetData() {
    UpgradeMgr* up = UpgradeMgr::Instance();
    infoList = up ? up->GetTypeList(upgradeType, FactoryMgr::Instance().CurFacID())
                  : UpgradeMgr::InfoList{};
    if (Platform::CircularScrollList* list = circularScroll.Get()) {
        list->ShowList(static_cast<int>(infoList.size()));
        list->Refresh();
        CoDelegator::Start(ScrollToTopNextFrame(circularScroll));
    }
    if (ZrButton* title = btnTitle.Get()) {
        mTitleClick = title->onClick().AddListener([this] { OnTitleClick(); });
    }
}

void UpgradePanelProxy::ScrollCallBack(Platform::GameObject* row, int n) {
    if (!row) return;
    UpgradeView* view = row->GetComponent<UpgradeView>();
    if (!view) {
        view = row->AddComponent<UpgradeView>();
        // A recycled row finds its view again through GetComponent, so each view enters viewList
        // once.
        viewList.emplace_back(view);
    }
    if (n < 1 || n > static_cast<int>(infoList.size())) {
        // Init comes first because ClearData hides the row through ItemGO, which a new view does
        // not have yet.
        view->Init(*row);
        view->ClearData();
        return;
    }
    // With three items, n = 1 reads index 0 and n = 3 reads index 2; 0 and 4 were turned away
    // above.
    view->SetData(*row, infoList[static_cast<size_t>(n - 1)]);
}

void UpgradePanelProxy::Show(UpgradeType type) {
    const bool shown = type == upgradeType;
    if (Platform::GameObject* panel = ItemGO.Get()) panel->SetActive(shown);
    // The tab button's optional mark of the chosen tab.
    ZrButton* title = btnTitle.Get();
    if (Platform::Transform* mark = title ? title->transform().Find("Selected") : nullptr) {
        mark->gameObject().SetActive(shown);
    }
}

void UpgradePanelProxy::ClearData() {
    mTitleClick.Reset();
}

void UpgradePanelProxy::RefreshList() {
    if (Platform::CircularScrollList* list = circularScroll.Get()) list->Refresh();
}

void UpgradePanelProxy::OnTitleClick() {
    if (UpgradeWindow* win = UpgradeWindow::Instance()) win->ChangeUpgradeType(upgradeType);
}

Platform::Routine UpgradePanelProxy::ScrollToTopNextFrame(
    Platform::Handle<Platform::CircularScrollList> list) {
    // The handle is read only after the wait, as the list may be gone by the next frame.
    co_await Platform::NextFrame{};
    if (Platform::CircularScrollList* l = list.Get()) l->ScrollToTop();
}

}  // namespace Tandem
