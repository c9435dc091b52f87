#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/roster/RefHero.h"
#include "persistence/IntCfgKey.h"

namespace Pylon {

class FactoryDataMgr;

// One owned hero: its id, its persisted level and slot, and the hero-table row of its level.
// Not a scene object; the floor's hero unit mirrors it.
class HeroInfo {
public:
    // Loads the hero's two keys ("Hero_<id>_LV", default 1; "Hero_<id>_Pos", default 0) and
    // its table row. A hero whose keys are missing loads as level 1 on slot 0.
    HeroInfo(FactoryDataMgr* owner, int32_t id);
    HeroInfo(const HeroInfo&) = delete;
    HeroInfo& operator=(const HeroInfo&) = delete;

    int32_t mLevel() const { return mKeyHeroLV->Val(); }
    void mLevel(int32_t level);  // stores the key and reloads the row
    int32_t mHeroPos() const { return mKeyHeroPos->Val(); }
    void mHeroPos(int32_t slot);  // stores the key

    // The row's values; 0 and empty while the row is missing (an empty hero table).
    int32_t MaxHP() const { return mRefHero ? mRefHero->MaxHP : 0; }
    int32_t Attack() const { return mRefHero ? mRefHero->Attack : 0; }
    std::string Prefab() const { return mRefHero ? mRefHero->PrefabName : std::string(); }

    // Raises a hero below `minLV` to it; logs "TryUpgradeHero <id>" and announces the change
    // (LGEventReloadHero) so that the floor rebuilds the unit.
    void TryUpgradeHero(int32_t minLV);
    // Deletes the hero's two keys from the store (a merged-away hero); logs "Dispose HeroInfo".
    void ClearData();
    // Reloads the row for the current level.
    void LoadHeroData();

    const int32_t mHeroID;                           // unique, from the data manager's item ids
    FactoryDataMgr* const mParentInfo;               // owner
    std::unique_ptr<Tandem::IntCfgKey> mKeyHeroPos;  // "Hero_<id>_Pos": slot on the floor
    std::unique_ptr<Tandem::IntCfgKey> mKeyHeroLV;   // "Hero_<id>_LV": level
    RefPtr<RefHero> mRefHero;                        // row of the hero table for the level
    bool mCanMerge = true;                           // always true
};

using HeroPtr = std::shared_ptr<HeroInfo>;

}  // namespace Pylon
