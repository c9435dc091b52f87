#pragma once

namespace Pylon {

// The pooled effects and texts of the fight: the hit effect "Units/CFX_Hit_C_White", the coin
// texts "Particle/CoinFlyTxt" (a text child "Txt") and "Particle/CoinFly3DTxt", and the
// character models of the pool "Num" that the 3D text is built from.
class EffectTemplates {
public:
    EffectTemplates() = delete;
    static void Register();
};

}  // namespace Pylon
