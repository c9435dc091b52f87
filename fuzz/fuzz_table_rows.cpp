// The game's own row classes over random table text: every shipped table kind reads the same
// input (seeded from the tables under assets/), which must never crash, hang or leak, and
// must never leave a unit row without hit points.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "battle/roster/RefEnemy.h"
#include "battle/roster/RefFloor.h"
#include "battle/roster/RefHero.h"
#include "economy/RefUpgrade.h"
#include "meta/achievements/RefAchievement.h"
#include "meta/missions/RefMission.h"
#include "meta/shop/RefShop.h"
#include "meta/spin/RefSpin.h"
#include "meta/tips/RefTipGift.h"
#include "meta/tips/RefTipGuide.h"
#include "meta/tips/RefTipNew.h"
#include "platform/Log.h"
#include "tables/D2TableMgr.h"

namespace {

template <class Cache>
void Load(Cache& cache, std::string_view name, const std::string& text) {
    Tandem::RawTable raw = Tandem::D2TableMgr::LoadTableByText(name, text, 2, 3);
    Tandem::D2TableMgr::LoadByTable(cache, raw);
    if (cache.Size() > raw.Size()) __builtin_trap();
    if (Tandem::RefBase::RowError()) __builtin_trap();  // no failure leaks past a line
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        Platform::Log::SetLevel(Platform::LogLevel::Error);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Load(Pylon::RefHero::cacheMap, "Hero", text);
    Load(Pylon::RefEnemy::cacheMap, "Enemy", text);
    Load(Pylon::RefFloor::cacheMap, "Floor", text);
    Load(Tandem::RefUpgrade::cacheMap, "upgrade", text);
    Load(Tandem::RefMission::cacheMap, "mission", text);
    Load(Tandem::RefAchievement::cacheMap, "achievement", text);
    Load(Tandem::RefShop::cacheMap, "shop", text);
    Load(Tandem::RefSpin::cacheMap, "spin", text);
    Load(Tandem::RefTipGift::cacheMap, "tipgift", text);
    Load(Tandem::RefTipGuide::cacheMap, "tipguide", text);
    Load(Tandem::RefTipNew::cacheMap, "tipnew", text);

    // A fight needs hit points on every unit, wherever a level lands.
    for (const auto& [key, row] : Pylon::RefHero::cacheMap) {
        if (row.MaxHP <= 0) __builtin_trap();
    }
    for (const auto& [key, row] : Pylon::RefEnemy::cacheMap) {
        if (row.MaxHP <= 0) __builtin_trap();
    }
    if (!Pylon::RefHero::cacheMap.Empty()) {
        Pylon::RefHero::MaxRefHeroLevel();
        for (int32_t level : {1, 31, 600, 2147483647}) {
            Pylon::RefHero::Loop2RealID(level);
        }
    }
    if (!Pylon::RefEnemy::cacheMap.Empty()) {
        for (int32_t level : {1, 6, 181, 2147483647 - 2000}) Pylon::RefEnemy::GetBossRef(level, 6);
    }

    Pylon::RefHero::cacheMap.Clear();
    Pylon::RefEnemy::cacheMap.Clear();
    Pylon::RefFloor::cacheMap.Clear();
    Tandem::RefUpgrade::cacheMap.Clear();
    Tandem::RefMission::cacheMap.Clear();
    Tandem::RefAchievement::cacheMap.Clear();
    Tandem::RefShop::cacheMap.Clear();
    Tandem::RefSpin::cacheMap.Clear();
    Tandem::RefTipGift::cacheMap.Clear();
    Tandem::RefTipGuide::cacheMap.Clear();
    Tandem::RefTipNew::cacheMap.Clear();
    return 0;
}
