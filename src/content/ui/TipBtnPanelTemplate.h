#pragma once

namespace Platform {
class Transform;
}  // namespace Platform

namespace Pylon {

// The tip buttons of the head-up display: a column in the top-left corner under the coin
// counter with room for four tips, newest at the bottom. Each button is an orange square with
// the tip's picture and a small white notice dot; hidden until a tip is put on it.
class TipBtnPanelTemplate {
public:
    static constexpr int kButtons = 4;  // gifts and guide tips can be on offer together

    // Builds the panel "TipBtns" under the HUD's root `hud`.
    static void Build(Platform::Transform* hud);
};

}  // namespace Pylon
