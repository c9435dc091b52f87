#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The upgrade window: a tall card with the title, a close button, two tab buttons (COMMON,
// EPIC; the chosen one underlined) and under them one panel per tab holding a scrolling list
// of item rows. A row shows the icon, name, level, description, a progress bar with the
// profit so far, and on the right the price button (coins or diamonds; greyed when out of
// reach, replaced by a MAX badge at the top level) with the free-level video button under it;
// a locked item is covered.
class UpgradeWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_UpgradeWindow";
    static constexpr float kRowWidth = 460;
    static constexpr float kRowHeight = 120;
    static constexpr float kRowSpacing = 10;

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
    // One item row, priced in coins (`diamonds` false) or diamonds.
    static Platform::GameObject* BuildRow(Platform::Transform* parent, bool diamonds);
};

}  // namespace Pylon
