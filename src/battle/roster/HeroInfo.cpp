/*
 * Level changes write the stored key first and then look the table row up from it, while slot
 * changes write only their key and announce nothing.
 */
#include "battle/roster/HeroInfo.h"

#include <fmt/format.h>

#include "battle/roster/LGEventReloadHero.h"
#include "core/EventManager.h"
#include "platform/Log.h"

namespace Pylon {

HeroInfo::HeroInfo(FactoryDataMgr* owner, int32_t id) : mHeroID(id), mParentInfo(owner) {
    mKeyHeroPos = std::make_unique<Tandem::IntCfgKey>(fmt::format("Hero_{0}_Pos", id), 0);
    mKeyHeroLV = std::make_unique<Tandem::IntCfgKey>(fmt::format("Hero_{0}_LV", id), 1);
    // Reads the level through mKeyHeroLV, so that key must be built first.
    LoadHeroData();
}

void HeroInfo::mLevel(int32_t level) {
    mKeyHeroLV->Val(level);
    LoadHeroData();
}

void HeroInfo::mHeroPos(int32_t slot) {
    mKeyHeroPos->Val(slot);
}

void HeroInfo::TryUpgradeHero(int32_t minLV) {
    // With minLV 3, a level 5 hero stays as it is and no event goes out; a level 2 hero becomes 3.
    if (mLevel() >= minLV) return;
    mLevel(minLV);
    Platform::Log::Info("TryUpgradeHero {0}", mHeroID);
    // Sent last, so handlers find the new level and row in place.
    Tandem::EventManager::Broadcast(LGEventReloadHero(mHeroID));
}

void HeroInfo::ClearData() {
    mKeyHeroPos->ClearData();
    mKeyHeroLV->ClearData();
    Platform::Log::Info("Dispose HeroInfo {0}", mHeroID);
}

void HeroInfo::LoadHeroData() {
    mRefHero = RefHero::GetRef(mLevel());
}

}  // namespace Pylon
