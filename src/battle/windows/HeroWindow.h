#pragma once

#include "platform/Object.h"
#include "ui/base/BaseWindowWrapper.h"

namespace Platform {
class CircularScrollList;
class GameObject;
}  // namespace Platform

namespace Tandem {
class ZrButton;
}

namespace Pylon {

// The hero book: a scrolling list of cards, card k for hero level k (1 to kCardCount; levels
// beyond the hero table wrap onto its rows). Opened from the ready window.
class HeroWindow : public Tandem::BaseWindowWrapper<HeroWindow> {
public:
    static constexpr int kCardCount = 100;

    Platform::Handle<Tandem::ZrButton> mBtnClose;
    Platform::Handle<Platform::CircularScrollList> mCircularScroll;  // cells carry a HeroItemView

    // Finds the controls, wires the close button and fills the list (once).
    void InitCtrl() override;
    void OnPreOpen() override;

    // Redraws the cards in view (the roster's best hero may have changed).
    void Refresh();
    // The list's cell callback: card `cell` shows hero level `level`.
    static void OnCell(Platform::GameObject* cell, int level);
};

}  // namespace Pylon
