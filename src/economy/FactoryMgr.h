#pragma once

#include <cstdint>
#include <string>

#include "core/ZrSingleton.h"
#include "economy/ICoin.h"
#include "economy/IModeFacory.h"
#include "economy/IModeHero.h"
#include "economy/IModeIncome.h"

namespace Tandem {

// The registry through which the meta systems ask the game mode for its income, its factory,
// its coins and its best hero without knowing the game mode's classes. The game registers its
// providers at start-up (the hero roster answers the income). Providers are not owned and must
// outlive their registration; registering null unregisters.
//
// Asking for something no provider answers logs an error and gives the safe default
// (0, nothing, an empty path) instead of failing.
class FactoryMgr : public ZrSingleton<FactoryMgr> {
public:
    FactoryMgr() = default;

    void RegIncome(IModeIncome* income) { mIModeIncome = income; }
    void RegFactory(IModeFacory* factory) { mIModeFacory = factory; }
    void RegCoin(ICoin* coin) { mICoin = coin; }
    void RegHero(IModeHero* hero) { mIModeHero = hero; }

    double IncomeBasePerSec() const;
    int32_t CurFacID() const;
    void UnlockCurWorld();
    CoinBean* mCoinBean() const;
    int32_t CurMaxHeroLevel() const;
    std::string CurMaxHeroShowModel() const;

    IModeIncome* mIModeIncome = nullptr;  // income per second
    IModeFacory* mIModeFacory = nullptr;  // current factory; none in this game
    ICoin* mICoin = nullptr;              // coin account; none in this game
    IModeHero* mIModeHero = nullptr;      // best hero; only when flying rewards are on
};

}  // namespace Tandem
