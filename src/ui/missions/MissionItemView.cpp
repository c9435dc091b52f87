/*
 * Draws one mission slot and turns its buttons into claims. SetData binds the slot and Refresh
 * redraws it; a click on claim, or a watched video, flies the reward and reports the slot's index
 * to MissionMgr. MissionWindow passes a completed index to CheckComplete, which slides the
 * matching row out and sets mSlideIn; when the slide ends the window rebuilds its list, and the
 * next SetData uses up that flag to slide the row in. Clicks are ignored while a slide runs.
 */
#include "ui/missions/MissionItemView.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/CommonAdType.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/DataMgr.h"
#include "economy/Util.h"
#include "meta/ads/NoAdMgr.h"
#include "meta/missions/MissionInfo.h"
#include "meta/missions/MissionMgr.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/base/ZrButton.h"
#include "ui/missions/MissionWindow.h"

namespace Tandem {
namespace {

constexpr CommonAdType kSkipAd = CommonAdType::CommonAD_MissionSkip;

void Show(ZrButton* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

void MissionItemView::Start() {
    Platform::Handle<MissionItemView> self(this);
    if (ZrButton* complete = btnComplete.Get()) {
        mSubscriptions += complete->onClick().AddListener([self] {
            if (MissionItemView* row = self.Get()) row->OnCompleteClick();
        });
    }
    if (ZrButton* skip = btnSkip.Get()) {
        mSubscriptions += skip->onClick().AddListener([self] {
            if (MissionItemView* row = self.Get()) row->OnAdClick();
        });
    }
}

void MissionItemView::SetData(MissionInfo* info) {
    Platform::RectTransform* body = bg.Get();
    if (mSlideIn) {
        // Used up here, so that later redraws of the same slot don't slide again. With the default
        // offset the body starts at x = -750 and travels to 0.
        mSlideIn = false;
        if (body) {
            Platform::Vector3 at = body->transform().LocalPosition();
            body->transform().SetLocalPosition({-offsetBgX, at.y, at.z});
            tweener = Platform::Tween::LocalMove(&body->transform(), {0, at.y, at.z}, kSlideSecs)
                          .SetUpdate(true);
            Platform::Handle<MissionItemView> self(this);
            tweener.OnComplete([self] {
                if (MissionItemView* row = self.Get()) row->tweener = {};
            });
        }
    } else if (body && !IsSliding()) {  // a redraw during the slide-in leaves it running
        body->transform().SetLocalPosition({0, 0, 0});
    }
    missionInfo = info;
    Refresh();
    gameObject().SetActive(info && info->Type() != MissionType::Null);
}

void MissionItemView::Refresh() {
    const MissionInfo* info = missionInfo;
    if (!info) return;
    const bool showDecimal = DataMgr::HasInstance() && DataMgr::Instance()->mShowDecimal;
    if (Platform::Text* desc = txtDesc.Get()) desc->SetText(info->DescText(showDecimal));
    if (Platform::Text* reward = txtReward.Get())
        reward->SetText(fmt::format("{0}", info->mReward.Val()));
    if (Platform::UiImage* fill = imgFill.Get())
        fill->SetFillAmount(static_cast<float>(info->mData.Val() / info->mTarget.Val()));
    if (Platform::Text* fill = txtFill.Get()) {
        // The count so far, never beyond the target, over the target ("1/2").
        const double target = info->mTarget.Val();
        const double done = std::min(info->mData.Val(), target);
        fill->SetText(Util::ShortStr(done, showDecimal) + "/" +
                      Util::ShortStr(target, showDecimal));
    }

    ZrButton* complete = btnComplete.Get();
    // Three cases: a finished mission offers the claim; an unfinished one offers the skip if a
    // video is ready; otherwise the claim button stays visible but can't be pressed, so the row
    // isn't left without a button.
    if (info->CanComplete()) {
        Show(complete, true);
        if (complete) complete->SetInteractable(true);
        Show(btnSkip.Get(), false);
    } else if (DataMgr::Instance()->IsRewardADReady()) {
        Show(complete, false);
        Show(btnSkip.Get(), true);
    } else {
        Show(complete, true);
        if (complete) complete->SetInteractable(false);
        Show(btnSkip.Get(), false);
    }
}

// Only broadcasts the flight; no balance changes here. Coin rewards fly as Cash, diamonds as
// Diamond.
void MissionItemView::FlyReward(const ZrButton* from, int32_t count) const {
    if (!missionInfo) return;
    const RewardType type = missionInfo->mRewardType.Val();
    CurrencyType currency;
    if (IsCoinReward(type)) {
        currency = CurrencyType::Cash;
    } else if (type == RewardType::Diamond) {
        currency = CurrencyType::Diamond;
    } else {
        return;  // an item flies nothing
    }
    const Platform::Vector3 at = from ? from->transform().Position() : transform().Position();
    EventManager::Broadcast(LGCoinFly(currency, at, count));
}

void MissionItemView::OnCompleteClick() {
    // CanComplete is checked again at the click, since the button shows the state of the last
    // Refresh.
    if (IsSliding() || !missionInfo || !missionInfo->CanComplete()) return;
    // The flight goes first, while missionInfo still describes the claimed reward; completing the
    // slot may put another mission in it.
    FlyReward(btnComplete.Get(), 20);
    if (MissionMgr* missions = MissionMgr::Instance())
        missions->OnCompleteMission(missionInfo->MissionIndex);
}

void MissionItemView::OnAdClick() {
    if (IsSliding() || !missionInfo || missionInfo->Type() == MissionType::Null) return;
    Platform::Handle<MissionItemView> self(this);
    // The index is copied now because the row may show another slot, or be gone, when the video
    // ends.
    const int32_t index = missionInfo->MissionIndex;
    DataMgr::Instance()->ShowRewardAD(kSkipAd, [self, index] { OnAdComplete(self, index); });
}

// The video was watched: the full reward, as a claim would pay it, and one use of the day's
// free skips. The slot is the one the video was asked for, even if the row was reused since.
void MissionItemView::OnAdComplete(Platform::Handle<MissionItemView> self, int32_t index) {
    MissionMgr* missions = MissionMgr::Instance();
    if (!missions) return;
    MissionInfo* info = missions->GetMissionInfo(index);
    // A row that has gone or been rebound gets no flight, but the mission is still completed
    // below.
    if (MissionItemView* row = self.Get(); row && row->missionInfo == info)
        row->FlyReward(row->btnSkip.Get(), 10);
    missions->OnCompleteMission(index);
    if (NoAdMgr* noAd = NoAdMgr::Instance()) noAd->IncLimitCount(kSkipAd, 1);
}

bool MissionItemView::CheckComplete(int32_t index) {
    if (!missionInfo || missionInfo->MissionIndex != index) return false;
    mSlideIn = true;
    tweener.Kill();
    Platform::RectTransform* body = bg.Get();
    if (!body) {
        tweener = {};
        // Without a body there is no slide whose end could release the window, so it is told at
        // once.
        if (MissionWindow* win = MissionWindow::Instance()) win->CheckAnim();
        return true;
    }
    const Platform::Vector3 at = body->transform().LocalPosition();
    tweener = Platform::Tween::LocalMove(&body->transform(), {offsetBgX, at.y, at.z}, kSlideSecs)
                  .SetUpdate(true);
    Platform::Handle<MissionItemView> self(this);
    tweener.OnComplete([self] {
        // The member is emptied before CheckAnim, because CheckAnim rebuilds the list and SetData
        // may store a slide-in tween in it; clearing it afterwards would lose that tween. The
        // window is told even if the row is gone, or its inAnim would stay set.
        if (MissionItemView* row = self.Get()) row->tweener = {};
        if (MissionWindow* win = MissionWindow::Instance()) win->CheckAnim();
    });
    return true;
}

void MissionItemView::ClearData() {
    gameObject().SetActive(false);
}

}  // namespace Tandem
