/*
 * Offers a floor's prestige reset in exchange for a reward ad. SetData stores the floor, its level
 * and its profit factor, and Refresh writes them into the widgets that InitCtrl found. The reset
 * button starts the ad; its callback, OnResetPaid, broadcasts UIEventPrestigeUpgrade with the
 * stored ids and closes. The close button closes without a broadcast.
 */
#include "ui/hud/ResetFloorWindow.h"

#include <fmt/format.h>

#include <cmath>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/DataMgr.h"
#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "presentation/IconImage.h"
#include "ui/base/ZrButton.h"

namespace Tandem {

void ResetFloorWindow::SetData(int32_t factoryID, int32_t floorID, int32_t prestigeLV,
                               float prestigeProfit) {
    mFactoryID = factoryID;
    mFloorID = floorID;
    mPrestigeLv = prestigeLV;
    mPrestigeProfit = prestigeProfit;
    Refresh();
}

std::string ResetFloorWindow::PercentText(float fraction) {
    // Rounds to the nearest percent instead of cutting off: a factor of 1.15 held as a float
    // leaves slightly less than 0.15, which would be cut to 14% but rounds to 15%.
    return fmt::format("{0}%", static_cast<int64_t>(std::lround(fraction * 100.0)));
}

void ResetFloorWindow::Refresh() {
    // Widened before the addition, so that the largest 32-bit level does not overflow.
    const int64_t next = static_cast<int64_t>(mPrestigeLv) + 1;
    const int64_t count = static_cast<int64_t>(mLevelSprites.size());
    if (Platform::UiImage* icon = imgIcon.Get()) {
        // Past the last badge the last one stays; a level below 0 or no badges at all is bad data.
        if (count == 0 || next < 0) {
            Platform::Log::Error("ResetFloorWindow has no badge for prestige level {0}", next);
            IconImage::Show(icon, {});
        } else {
            // With 5 badges, next 3 shows badge 3 and next 7 shows badge 4, the last. The checks
            // above keep the index from being negative or reading an empty list.
            IconImage::Show(icon, mLevelSprites[static_cast<size_t>(std::min(next, count - 1))]);
        }
    }
    if (Platform::Text* cur = txtCurStage.Get()) {
        cur->SetText(fmt::format("Stage {0} - {1}", mFactoryID, mFloorID));
    }
    if (Platform::Text* nextStage = txtNextStage.Get()) {
        // The badge count also sets the highest stage: with 5 badges, next 4 reads "Stage 4" and
        // next 5 reads "MAX", while the icon stays on the last badge.
        nextStage->SetText(next >= 0 && next < count ? fmt::format("Stage {0}", next)
                                                     : std::string("MAX"));
    }
    if (Platform::Text* profit = txtProfit.Get()) {
        // The stored value is a multiplier, so the 1 is taken off to leave the gain: 1.5 reads
        // "Profit + 50%".
        profit->SetText("Profit + " + PercentText(mPrestigeProfit - 1));
    }
}

void ResetFloorWindow::InitCtrl() {
    txtCurStage = Util::GetChildControl<Platform::Text>(gameObject(), "Root/BG/txtCurStage");
    txtNextStage = Util::GetChildControl<Platform::Text>(gameObject(), "Root/BG/BG/txtNextStage");
    txtProfit = Util::GetChildControl<Platform::Text>(gameObject(), "Root/BG/BG/txtProfit");
    imgIcon = Util::GetChildControl<Platform::UiImage>(gameObject(), "Root/BG/BG/imgIcon");
    btnClose = Util::GetChildControl<ZrButton>(gameObject(), "Root/BG/btnClose");
    btnReset = Util::GetChildControl<ZrButton>(gameObject(), "Root/BG/Buttons/btnAD");
}

void ResetFloorWindow::InitMsg() {
    Platform::Handle<ResetFloorWindow> self(this);
    if (ZrButton* reset = btnReset.Get()) {
        mWhileOpen += reset->onClick().AddListener([self] {
            if (ResetFloorWindow* w = self.Get()) w->OnResetClick();
        });
    }
    if (ZrButton* close = btnClose.Get()) {
        mWhileOpen += close->onClick().AddListener([self] {
            if (ResetFloorWindow* w = self.Get()) w->OnCloseClick();
        });
    }
}

void ResetFloorWindow::OnResetClick() {
    Platform::Handle<ResetFloorWindow> self(this);
    // The window may be destroyed before the ad calls back; the handle is then empty, and nothing
    // is broadcast.
    DataMgr::Instance()->ShowRewardAD(CommonAdType::CommonAD_FloorReset, [self] {
        if (ResetFloorWindow* w = self.Get()) w->OnResetPaid();
    });
}

void ResetFloorWindow::OnResetPaid() {
    EventManager::Broadcast(UIEventPrestigeUpgrade(mFactoryID, mFloorID));
    CloseWindow();
}

void ResetFloorWindow::OnCloseClick() {
    CloseWindow();
}

}  // namespace Tandem
