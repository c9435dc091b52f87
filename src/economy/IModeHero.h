#pragma once

#include <cstdint>
#include <string>

namespace Tandem {

// The game mode's best hero, for offers that show it (the flying add-hero reward).
class IModeHero {
public:
    virtual ~IModeHero() = default;
    virtual int32_t CurMaxHeroLevel() const = 0;
    // Pool path of the display model of that hero; empty when there is none.
    virtual std::string CurMaxHeroShowModel() const = 0;
};

}  // namespace Tandem
