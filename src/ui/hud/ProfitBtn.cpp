/*
 * Switches the profit button between offered, running and hidden. Start hooks up the click and the
 * profit subject; each notice from the subject comes in through ReCompute and redraws by
 * RefreshView. Between notices, Update only rewrites the time left.
 */
#include "ui/hud/ProfitBtn.h"

#include <algorithm>
#include <cmath>

#include "core/LaunchConfig.h"
#include "core/Toast.h"
#include "economy/DataMgr.h"
#include "economy/Util.h"
#include "meta/fly/FlyRewardType.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/base/ZrButton.h"
#include "ui/fly/FlyRewardWindow.h"

namespace Tandem {
namespace {

bool FlyEnabled() {
    const LaunchConfig* launch = LaunchConfig::Active();
    return launch && launch->mEnableFly;
}

}  // namespace

void ProfitBtn::Start() {
    Platform::Handle<ProfitBtn> self(this);
    // The Active checks here and below keep a repeated Start from adding a second listener or
    // subscription.
    if (ZrButton* btn = btnMain.Get(); btn && !mClick.Active()) {
        mClick = btn->onClick().AddListener([self] {
            if (ProfitBtn* view = self.Get()) view->OnClick();
        });
    }
    if (!mProfit.Active()) mProfit = DataMgr::Instance()->mProfitSubject.Subscribe(*this);
    RefreshView();
}

void ProfitBtn::RefreshView() {
    // Before the data manager's start-up there is no buff to ask about: no offer yet.
    const DataMgr* data = DataMgr::Instance();
    const bool known = data->mProfitBuff != nullptr;
    const bool running = known && data->QueryProfitMulti() != 1.f;
    const bool offered = known && !running && FlyEnabled();
    // This hides the component's own object. The profit subscription is kept, so a later notice
    // can show the button again.
    gameObject().SetActive(offered || running);
    if (!offered && !running) return;
    if (ZrButton* btn = btnMain.Get()) btn->SetInteractable(true);
    if (Platform::GameObject* badge = goAdBadge.Get()) badge->SetActive(offered);
    if (Platform::Text* txt = txtDesc.Get()) txt->gameObject().SetActive(false);
    if (Platform::Text* txt = txtLeftTime.Get()) txt->gameObject().SetActive(running);
    if (running) SetLeftTime(data->QueryProfitMultiTime());
}

void ProfitBtn::Update() {
    const Platform::Text* txt = txtLeftTime.Get();
    // The switch that RefreshView sets on the time text doubles as the sign that a buff is
    // running.
    if (!txt || !txt->gameObject().ActiveSelf()) return;
    SetLeftTime(DataMgr::Instance()->QueryProfitMultiTime());
}

void ProfitBtn::SetLeftTime(float leftTime) {
    Platform::Text* txt = txtLeftTime.Get();
    if (!txt) return;
    // Rounding up keeps zero off the button until the time is really over: 44.2 gives 45, 0.3
    // gives 1, and a negative rest gives 0.
    const float seconds = std::ceil(std::max(leftTime, 0.f));
    // The same whole second on the same, untouched text: it already says so.
    if (seconds == mShownSeconds && mShownOn.Get() == txt && txt->GetText() == mShownText) return;
    txt->SetText(Util::GetTimeDesc(seconds, true));
    mShownOn = txt;
    mShownSeconds = seconds;
    // Read back from the widget, so that the check above compares like with like and notices when
    // other code has changed the text.
    mShownText = txt->GetText();
}

void ProfitBtn::OnClick() {
    // A running buff is not offered again: a press says why.
    if (DataMgr::Instance()->QueryProfitMulti() != 1.f) {
        Toast::Show(DataMgr::Instance()->Strings.InEffect);
        return;
    }
    if (FlyRewardWindow* win = FlyRewardWindow::Instance()) win->OpenWindow(FlyRewardType::Profit);
}

}  // namespace Tandem
