#include "battle/windows/RunningWindow.h"

#include <fmt/format.h>

#include "battle/roster/FactoryDataMgr.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace Pylon {

void RunningWindow::InitCtrl() {
    const Platform::GameObject& go = gameObject();
    mTxtLevel = Tandem::Util::GetChildControl<Platform::Text>(go, "TxtLevel");
    mTxtCoin = Tandem::Util::GetChildControl<Platform::Text>(go, "Coin/TxtCoin");
}

void RunningWindow::OnPreOpen() {
    if (Platform::Text* txt = mTxtLevel.Get()) {
        FactoryDataMgr* roster = FactoryDataMgr::Instance();
        txt->SetText(fmt::format("LEVEL {0}", roster ? roster->mMainLV() : 0));
    }
    if (Platform::Text* txt = mTxtCoin.Get()) {
        Tandem::CoinMgr* coins = Tandem::CoinMgr::Instance();
        txt->SetText(Tandem::Util::ShortStr(coins ? coins->mCoin() : 0.0,
                                            Tandem::DataMgr::Instance()->mShowDecimal));
    }
}

}  // namespace Pylon
