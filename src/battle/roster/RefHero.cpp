/*
 * Fills hero rows from table lines and looks them up by level; a level past the table's end gives
 * a copy of the row it wraps onto with just HeroLevel changed, so MaxHP and Attack stay those of
 * the wrapped row.
 */
#include "battle/roster/RefHero.h"

#include <algorithm>

#include "battle/GameSetup.h"
#include "platform/Log.h"

namespace Pylon {

void RefHero::LoadByLine(const Tandem::RefCells& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    HeroLevel = GetInt("HeroLevel");
    PrefabName = GetString("PrefabName");
    ShowPrefab = GetString("ShowPrefab");
    MaxHP = GetPositiveInt("MaxHP", 1);  // zero hit points would stall every fight
    Attack = GetInt("Attack");
    IconStr = GetString("IconStr");
}

RefPtr<RefHero> RefHero::GetRef(int32_t id) {
    return RefLoop::GetRef<RefHero>(cacheMap, id,
                                    [](RefHero& row, int32_t key) { row.HeroLevel = key; });
}

int32_t RefHero::Loop2RealID(int32_t id) {
    return RosterRules::Loop2RealID(id, cacheMap.Size());
}

int32_t RefHero::MaxRefHeroLevel() {
    if (cacheMap.Empty()) {
        Platform::Log::Error("MaxRefHeroLevel: the hero table is empty");
        return 0;
    }
    // The search starts from a real row and visits the whole cache, so the result does not depend
    // on the order of the rows.
    int32_t best = cacheMap.begin()->second.HeroLevel;
    for (const auto& [key, row] : cacheMap) best = std::max(best, row.HeroLevel);
    return best;
}

std::string RefHero::IconPath() const {
    return GameSetup::ProjectResPath("RefTextures/" + IconStr);
}

}  // namespace Pylon
