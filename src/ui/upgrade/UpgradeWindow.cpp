/*
 * Holds the two tabs together and passes outside changes on to their lists. InitCtrl binds the
 * tabs, OnPreOpen shows the chosen one and fills both, InitMsg listens for the close button and
 * for diamond and research changes, and OnClose unwires the tab buttons that SetData wired. The
 * chosen tab is recorded in upgradeType, and the panels follow it.
 */
#include "ui/upgrade/UpgradeWindow.h"

#include "core/BaseSend.h"
#include "core/BroadcastCallBack.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "core/Send.h"
#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "ui/base/ZrButton.h"

namespace Tandem {
namespace {

Platform::GameObject* Child(Platform::GameObject& root, std::string_view path) {
    Platform::Transform* child = root.transform().Find(path);
    return child ? &child->gameObject() : nullptr;
}

}  // namespace

void UpgradeWindow::InitCtrl() {
    btnClose = Util::GetChildControl<ZrButton>(gameObject(), "Root/BG/btnClose");
    common.Init(Child(gameObject(), "Root/BG/Common"),
                Util::GetChildControl<ZrButton>(gameObject(), "Root/BG/btnCommon"),
                UpgradeType::Common);
    epic.Init(Child(gameObject(), "Root/BG/Epic"),
              Util::GetChildControl<ZrButton>(gameObject(), "Root/BG/btnEpic"), UpgradeType::Epic);
}

void UpgradeWindow::OnPreOpen() {
    // upgradeType is not reset here, so reopening the same window keeps the tab chosen last. The
    // hidden tab is filled too, which lets ChangeUpgradeType do no more than toggle panels.
    common.Show(upgradeType);
    epic.Show(upgradeType);
    common.SetData();
    epic.SetData();
}

void UpgradeWindow::InitMsg() {
    Platform::Handle<UpgradeWindow> self(this);
    if (ZrButton* close = btnClose.Get()) {
        mWhileOpen += close->onClick().AddListener([self] {
            if (UpgradeWindow* w = self.Get()) w->CloseWindow();
        });
    }
    mWhileOpen += EventManager::Subscribe<LGDiamondChange>(this, &UpgradeWindow::OnDiamondChange);
    mWhileOpen += Send::Subscribe(SendType::ResearchRefresh, [self](MsgArgs) {
        if (UpgradeWindow* w = self.Get()) w->OnResearchRefresh();
    });
}

void UpgradeWindow::OnClose() {
    BaseWindowWrapper<UpgradeWindow>::OnClose();
    common.ClearData();
    epic.ClearData();
}

void UpgradeWindow::ChangeUpgradeType(UpgradeType type) {
    if (type == upgradeType) return;
    upgradeType = type;
    // Both tabs are told, and each compares with its own type: for Epic, common hides and epic
    // shows.
    common.Show(type);
    epic.Show(type);
}

void UpgradeWindow::OnDiamondChange(const LGDiamondChange&) {
    // Only the epic items are priced in diamonds, so the common rows need no redraw.
    epic.RefreshList();
}

void UpgradeWindow::OnResearchRefresh() {
    common.RefreshList();
    epic.RefreshList();
}

}  // namespace Tandem
