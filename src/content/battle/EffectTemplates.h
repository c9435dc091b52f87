#pragma once

#include <string_view>

namespace Pylon {

// The pooled effects and texts of the fight: the hit effect "Units/CFX_Hit_C_White", the coin
// texts "Particle/CoinFlyTxt" (a gold text on a small world-space canvas, "Canvas/Txt") and
// "Particle/CoinFly3DTxt" (built from character models), both rising and shrinking away over
// their two seconds, and the character models of the pool "Num" that the 3D text is built from:
// "0"-"9", "dot", "+", "-" and the letters a short number can show, each a 5 x 7 grid of gold
// blocks, mirrored so that it reads correctly once turned to the camera.
class EffectTemplates {
public:
    // The scale the floor gives its coin texts (Floor::FlyTxtBaseScale): the 3D text's layout
    // is in character widths of about 3 units, so this brings a character to about half a unit.
    static constexpr float kEarnTxtScale = 0.18f;
    static constexpr float kGlyphPixel = 0.05f;  // one block of a character model
    static constexpr int kGlyphRows = 7;

    // The characters that have a model ("." is the model "dot").
    static std::string_view NumChars();

    EffectTemplates() = delete;
    static void Register();
};

}  // namespace Pylon
