// The game's own row classes over random table text: every shipped table kind reads the same
// input (seeded from the tables under assets/), which must never crash, hang or leak, and
// must never leave a unit row without hit points. The text is split into its raw table once
// and every row class reads that table: the name a table is loaded under only labels its log
// lines, and the splitting has its own target (fuzz_table_parser).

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
void Load(Cache& cache, const Tandem::RawTable& raw) {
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
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Tandem::RawTable raw = Tandem::D2TableMgr::LoadTableByText("fuzz", text, 2, 3);
    Load(Pylon::RefHero::cacheMap, raw);
    Load(Pylon::RefEnemy::cacheMap, raw);
    Load(Pylon::RefFloor::cacheMap, raw);
    Load(Tandem::RefUpgrade::cacheMap, raw);
    Load(Tandem::RefMission::cacheMap, raw);
    Load(Tandem::RefAchievement::cacheMap, raw);
    Load(Tandem::RefShop::cacheMap, raw);
    Load(Tandem::RefSpin::cacheMap, raw);
    Load(Tandem::RefTipGift::cacheMap, raw);
    Load(Tandem::RefTipGuide::cacheMap, raw);
    Load(Tandem::RefTipNew::cacheMap, raw);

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
