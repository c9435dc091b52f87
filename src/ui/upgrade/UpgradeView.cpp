/*
 * Draws one recycled row and passes its clicks on to the item. SetData finds the controls on first
 * use, rewrites name, icon and description when the item changes, and leaves the rest to Refresh,
 * which reads level, progress, price and free offer afresh. The click handlers change the item but
 * do not redraw the row; that happens when the window refreshes its lists.
 */
#include "ui/upgrade/UpgradeView.h"

#include <fmt/format.h>

#include "core/CommonAdType.h"
#include "economy/DataMgr.h"
#include "economy/UpgradeInfo.h"
#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "presentation/IconImage.h"
#include "ui/base/ZrButton.h"

namespace Tandem {
namespace {

void SetShown(Platform::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// Controls that a row lacks are skipped, so the callers need no null checks of their own.
template <class T>
void SetShown(const Platform::Handle<T>& component, bool shown) {
    if (T* c = component.Get()) c->gameObject().SetActive(shown);
}

void SetText(const Platform::Handle<Platform::Text>& text, std::string value) {
    if (Platform::Text* t = text.Get()) t->SetText(std::move(value));
}

Platform::GameObject* ChildObject(Platform::GameObject& row, std::string_view path) {
    Platform::Transform* child = row.transform().Find(path);
    return child ? &child->gameObject() : nullptr;
}

}  // namespace

void UpgradeView::Init(Platform::GameObject& row) {
    // SetData calls this on each binding; without the guard every rebinding would add another pair
    // of listeners, and one click would be handled several times.
    if (mInited) return;
    mInited = true;
    ItemGO = &row;
    imgOver = Util::GetChildControl<Platform::UiImage>(row, "BG/over");
    imgIcon = Util::GetChildControl<Platform::UiImage>(row, "BG/icon");
    txtLv = Util::GetChildControl<Platform::Text>(row, "BG/txtLv");
    txtName = Util::GetChildControl<Platform::Text>(row, "BG/txtName");
    txtDesc = Util::GetChildControl<Platform::Text>(row, "BG/txtDesc");
    imgFill = Util::GetChildControl<Platform::UiImage>(row, "BG/fillBg/fill");
    txtFill = Util::GetChildControl<Platform::Text>(row, "BG/fillBg/Text");
    btnUpgrade = Util::GetChildControl<ZrButton>(row, "BG/Btns/btnUpgrade");
    trBtnUnactive = ChildObject(row, "BG/Btns/btnUpgrade/unactive");
    txtCost = Util::GetChildControl<Platform::Text>(row, "BG/Btns/btnUpgrade/txtCount");
    imgLock = ChildObject(row, "unactive");
    btnFree = Util::GetChildControl<ZrButton>(row, "BG/Btns/btnAds");
    txtFreeCount = Util::GetChildControl<Platform::Text>(row, "BG/Btns/btnAds/Text");
    SetShown(btnFree, false);

    // The listeners hold a handle rather than this, so a click after the view is gone does
    // nothing.
    Platform::Handle<UpgradeView> self(this);
    if (ZrButton* up = btnUpgrade.Get()) {
        mSubscriptions += up->onClick().AddListener([self] {
            if (UpgradeView* v = self.Get()) v->OnUpgradeClick();
        });
    }
    if (ZrButton* free = btnFree.Get()) {
        mSubscriptions += free->onClick().AddListener([self] {
            if (UpgradeView* v = self.Get()) v->OnFreeClick();
        });
    }
}

void UpgradeView::SetData(Platform::GameObject& row, UpgradeInfo* info) {
    Init(row);
    upgradeInfo = info;
    if (!info) {
        ClearData();
        return;
    }
    const RefUpgrade& ref = info->refUpgrade;
    // A redraw of the same item skips these texts. ClearData keeps the id, so showing that item
    // again reuses the texts still in place.
    if (ref.Index != curUpgradeID) {
        curUpgradeID = ref.Index;
        SetText(txtName, ref.Name);
        IconImage::Show(imgIcon.Get(), Platform::Sprite::FromPath(ref.IconPath()));
        SetText(txtDesc, FillDesc(ref.Desc, info->GetProfitStr(1)));
    }
    Refresh();
    row.SetActive(true);
}

void UpgradeView::Refresh() {
    UpgradeInfo* info = upgradeInfo;
    if (!info) return;
    const bool showDecimal = DataMgr::Instance()->mShowDecimal;
    const int32_t level = info->Level();
    const float progress = info->GetLvProgress();
    canUpgrade = info->CanUpgrade();
    SetText(txtLv, fmt::format("LV {0}", level));
    // With progress as level / Max, level 5 of 20 fills a quarter of the bar; 20 of 20 gives 1,
    // which shows the overlay and takes the upgrade button away.
    isMax = progress >= 1.f;
    SetShown(imgOver, isMax);
    SetShown(btnUpgrade, !isMax);
    if (Platform::UiImage* fill = imgFill.Get()) fill->SetFillAmount(progress);
    // At level 0 the text is emptied rather than left alone, as a recycled row may still show
    // another item's profit.
    SetText(txtFill, level > 0 ? info->GetProfitStr(0) : std::string());
    SetText(txtCost, Util::ShortStr(info->GetCost(), showDecimal));
    SetShown(trBtnUnactive.Get(), !canUpgrade);
    SetShown(imgLock.Get(), !info->IsUnLock());
    // Only common items offer a free level; a recycled row must not keep an earlier offer.
    const int freeCount =
        info->refUpgrade.mUpgradeType == UpgradeType::Common ? info->CanFreeUpgradeCount() : 0;
    SetShown(btnFree, freeCount > 0);
    if (freeCount > 0) SetText(txtFreeCount, fmt::format("AD: level+{0}", freeCount));
}

void UpgradeView::OnUpgradeClick() {
    // The balance may have changed since the row was drawn: check again before paying.
    if (!canUpgrade || !upgradeInfo || !upgradeInfo->CanUpgrade()) return;
    // The argument tells whether the level is free: false here pays for it, true after a video
    // does not.
    upgradeInfo->Upgrade(false);
}

void UpgradeView::OnFreeClick() {
    UpgradeInfo* info = upgradeInfo;  // the row may show another item once the video ends
    if (!info) return;
    // The callback captures the item alone, so it does not depend on this view still existing; the
    // item itself must outlive the video.
    DataMgr::Instance()->ShowRewardAD(CommonAdType::CommonAD_UpgradeLabs,
                                      [info] { info->Upgrade(true); });
}

void UpgradeView::ClearData() {
    upgradeInfo = nullptr;
    SetShown(ItemGO.Get(), false);
}

std::string UpgradeView::FillDesc(const std::string& format, const std::string& profit) {
    std::string out;
    const std::string slot = kDescSlot;
    size_t from = 0;
    // For "Earn {0} now" and "5" the slot is found at 5, "Earn " and "5" are added and from
    // becomes 8; the tail " now" follows after the loop. Only format is searched, so a "{0}"
    // inside profit stays as it is.
    for (size_t at = format.find(slot); at != std::string::npos; at = format.find(slot, from)) {
        out.append(format, from, at - from);
        out += profit;
        from = at + slot.size();
    }
    out.append(format, from, std::string::npos);
    return out;
}

}  // namespace Tandem
