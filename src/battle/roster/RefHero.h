#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/roster/RefLoop.h"
#include "tables/RefRow.h"

namespace Pylon {

// One hero level of the hero table ("Refdata/Hero", key "HeroLevel").
class RefHero : public Tandem::RefRow<RefHero> {
public:
    static constexpr std::string_view kTablePath = "Refdata/Hero";  // under the project folder

    std::string GetFirstKeyName() const override { return "HeroLevel"; }
    void LoadByLine(const Tandem::RefCells& _value, int _line) override;

    // The row of `id`, wrapping beyond the table (see RefLoop::GetRef).
    static RefPtr<RefHero> GetRef(int32_t id);
    static int32_t Loop2RealID(int32_t id);
    // The largest HeroLevel of the table; 0 (with an error) for an empty table.
    static int32_t MaxRefHeroLevel();

    // Resource path of the icon picture: the project folder + "/RefTextures/" + IconStr.
    std::string IconPath() const;

    int32_t HeroLevel = 0;   // the key
    std::string PrefabName;  // fighting model, under the resource folder "Hero"
    std::string ShowPrefab;  // model of the level-up window, under "Hero/"
    int32_t MaxHP = 0;       // hit points of a hero of this level
    int32_t Attack = 0;      // damage per hit
    std::string IconStr;     // icon picture name under "RefTextures/"
};

}  // namespace Pylon
