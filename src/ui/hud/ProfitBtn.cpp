#include "ui/hud/ProfitBtn.h"

#include "core/LaunchConfig.h"
#include "economy/DataMgr.h"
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
    const bool offered = FlyEnabled() && data->mProfitBuff && data->QueryProfitMulti() == 1.f;
    gameObject().SetActive(offered);
    if (!offered) return;
    if (ZrButton* btn = btnMain.Get()) btn->SetInteractable(true);
    if (Platform::Text* txt = txtDesc.Get()) txt->gameObject().SetActive(false);
    if (Platform::Text* txt = txtLeftTime.Get()) txt->gameObject().SetActive(false);
}

void ProfitBtn::OnClick() {
    if (FlyRewardWindow* win = FlyRewardWindow::Instance()) win->OpenWindow(FlyRewardType::Profit);
}

}  // namespace Tandem
