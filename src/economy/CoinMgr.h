#pragma once

#include <memory>

#include "core/LogicSingleton.h"
#include "economy/CoinBean.h"

namespace Tandem {

// The game's coin account ("Global_Coin"): every earning and spending goes through AddCoin with
// a signed amount. Created by the launcher; LogicUpdate once per frame.
//   CoinMgr* coins = CoinMgr::Instance();
//   if (coins->mCoin() >= price) coins->AddCoin(-price);
class CoinMgr : public LogicSingleton<CoinMgr> {
public:
    static constexpr const char* kCoinKey = "Global_Coin";

    void Init() override;
    void LogicUpdate();

    CoinBean& mCoinBean() { return *mGlobalCoinBean; }
    double mCoin() const { return mGlobalCoinBean->mCoin(); }
    void AddCoin(double val) { mGlobalCoinBean->AddCoin(val); }

private:
    std::unique_ptr<CoinBean> mGlobalCoinBean;  // created in Init
};

}  // namespace Tandem
