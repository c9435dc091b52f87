#pragma once

#include <string>
#include <string_view>

namespace Pylon {

// Resource paths of the battle, resolved through the launcher's project folder and built once
// (the fight asks for them on every hit).
class BattleRes {
public:
    BattleRes() = delete;

    static constexpr std::string_view kHitEffect = "CFX_Hit_C_White";  // in "Units"
    static constexpr std::string_view kCoinFlyTxt = "CoinFlyTxt";      // in "Particle"
    static constexpr std::string_view kCoinFly3DTxt = "CoinFly3DTxt";  // in "Particle"
    static constexpr std::string_view kParticle = "Particle";          // pool of effects and texts

    // The launcher's project folder ("Pylon" when no launcher runs, as in tests).
    static const std::string& ProjectFolder();
    // Project folder + "/" + path.
    static std::string ProjectResPath(std::string_view path);

    static const std::string& HeroFolder();   // ProjectResPath("Hero")
    static const std::string& EnemyFolder();  // ProjectResPath("Enemy")
    static const std::string& UnitsFolder();  // ProjectResPath("Units")
    static const std::string& FloorFolder();  // ProjectResPath("Floor")
};

}  // namespace Pylon
