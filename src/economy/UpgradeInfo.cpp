/*
 * Prices, sells and describes a single upgrade item from its table row and stored level. Prices,
 * profits and limit checks read the level through Level(), so an out-of-range stored value never
 * reaches them. Common prices also depend on the current factory and on the owner's summed
 * ResearchCost profit. That sum uses item levels and not prices, so asking the owner from
 * GetCost() does not recurse. Callers test CanUpgrade() before a paid Upgrade(), which writes the
 * new level and then notifies the owner.
 */
#include "economy/UpgradeInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/UpgradeMgr.h"
#include "economy/Util.h"
#include "platform/Log.h"

namespace Tandem {
namespace {

// `sign` and the "0%" format: the share in whole percent, halves away from zero.
std::string Percent(char sign, float p) {
    return fmt::format("{0}{1}%", sign, std::lround(static_cast<double>(p) * 100.0));
}

}  // namespace

UpgradeInfo::UpgradeInfo(const RefUpgrade& row, UpgradeMgr* owner)
    : refUpgrade(row),
      mLevel(std::make_unique<IntCfgKey>(fmt::format("UpgradeLv_{0}", row.Index), 0)),
      mOwner(owner) {
    const int32_t stored = mLevel->Val();
    if (stored < 0 || stored > std::max(refUpgrade.Max, 0)) {
        Platform::Log::Warning("UpgradeLv_{0} holds level {1} outside 0..{2}; using {3}",
                               refUpgrade.Index, stored, refUpgrade.Max, Level());
    }
}

int32_t UpgradeInfo::Level() const {
    // The inner max keeps the upper bound at 0 or more, since std::clamp needs low <= high. With
    // Max 0 the level is 0 and IsMax() is true.
    return std::clamp(mLevel->Val(), 0, std::max(refUpgrade.Max, 0));
}

bool UpgradeInfo::IsMax() const {
    return Level() >= refUpgrade.Max;
}

float UpgradeInfo::GetLvProgress() const {
    if (refUpgrade.Max <= 0) return 1.f;
    return static_cast<float>(Level()) / static_cast<float>(refUpgrade.Max);
}

double UpgradeInfo::GetCost() const {
    const int32_t level = Level();
    switch (refUpgrade.mUpgradeType) {
        case UpgradeType::Epic:
            return refUpgrade.GrindRate * static_cast<float>(level) +
                   static_cast<float>(refUpgrade.BaseCost);
        case UpgradeType::Common: {
            const int32_t fac = FactoryMgr::Instance().CurFacID();
            // The whole part of x picks a power of ten and its fraction scales that by 1 to 2.
            // BaseCost 100, GrindRate 0.5, level 2, factory 1, no discount: x = 1.29, price 100 *
            // 10 * 1.29 = 1290. Each further factory id multiplies it by 10^10.
            const float x = 2.f * refUpgrade.GrindRate * static_cast<float>(level + 1) * 0.43f;
            const float whole = std::floor(x);
            const double rc = mOwner ? mOwner->GetProfit(ProfitType::ResearchCost, fac) : 0.0;
            // A discount of 100 % or more makes the level free, never a payout.
            const double discount = std::max(0.0, 1.0 - rc);
            return refUpgrade.BaseCost * std::pow(10.0, 10.0 * (fac - 1)) *
                   std::pow(10.0, static_cast<double>(whole)) *
                   (1.0 + static_cast<double>(x - whole)) * discount;
        }
    }
    return 0;
}

bool UpgradeInfo::CanUpgrade() const {
    if (IsMax()) return false;
    switch (refUpgrade.mUpgradeType) {
        case UpgradeType::Common:
            if (CoinMgr* coins = CoinMgr::Instance())
                return Util::Covers(coins->mCoin(), GetCost());
            return false;
        case UpgradeType::Epic:
            return Util::Covers(DataMgr::Instance()->mDiamond(), GetCost());
    }
    return false;
}

float UpgradeInfo::GetProfit(int _lv) const {
    // An explicit _lv is not clamped, so it can preview other levels: Profit 0.05 at _lv 3 gives
    // 0.15.
    const int32_t level = _lv == 0 ? Level() : _lv;
    return refUpgrade.Profit * static_cast<float>(level);
}

std::string UpgradeInfo::GetProfitStr(int _lv) const {
    const float p = GetProfit(_lv);
    switch (refUpgrade.mProfitType) {
        case ProfitType::ConveyorSpeed:
        case ProfitType::ProductPrice:
        case ProfitType::Revenue:
        case ProfitType::GoldProduct:
        case ProfitType::FreeCash:
            return Percent('+', p);
        case ProfitType::AutoCollectTime:
        case ProfitType::BoostTime:
            return fmt::format("+{0} min", p);
        case ProfitType::ResearchCost:
            return Percent('-', p);
    }
    return {};
}

bool UpgradeInfo::Upgrade(bool isFree) {
    if (IsMax()) {
        Platform::Log::Warning("Upgrade {0}: already at level {1} of {2}", refUpgrade.Index,
                               Level(), refUpgrade.Max);
        return false;
    }
    if (!isFree) {
        // Read before the level rises, because GetCost() prices from the current level.
        const double cost = GetCost();
        if (refUpgrade.mUpgradeType == UpgradeType::Common) {
            if (CoinMgr* coins = CoinMgr::Instance()) coins->AddCoin(-cost);
        } else {
            DataMgr::Instance()->AddDiamond(-cost);
        }
    }
    // Writing Level() + 1 also replaces a negative stored level: -3 becomes 1.
    mLevel->Val(Level() + 1);
    // Comes after the write, as the owner recomputes the boost time from the stored levels.
    if (mOwner) mOwner->OnItemLevelChange();
    return true;
}

bool UpgradeInfo::IsUnLock() const {
    return refUpgrade.FactoryID == 0 || refUpgrade.FactoryID == FactoryMgr::Instance().CurFacID();
}

int UpgradeInfo::CanFreeUpgradeCount() const {
    // CanUpgrade() is also false at the maximum, so the IsMax() test is what keeps finished items
    // from counting.
    return IsUnLock() && !IsMax() && !CanUpgrade() ? 1 : 0;
}

}  // namespace Tandem
