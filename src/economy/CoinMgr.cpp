/*
 * Creates the coin account in Init, which must precede every other call.
 */
#include "economy/CoinMgr.h"

namespace Tandem {

void CoinMgr::Init() {
    mGlobalCoinBean = std::make_unique<CoinBean>(kCoinKey, 0.0);
}

void CoinMgr::LogicUpdate() {
    mGlobalCoinBean->LogicUpdate();
}

}  // namespace Tandem
