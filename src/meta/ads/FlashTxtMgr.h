#pragma once

#include "core/GameEvents.h"
#include "core/LogicSingleton.h"

namespace Tandem {

// Shows one banner line of a kind for a time: broadcasts LGFlashTxt (kind, true) at the start
// and (kind, false) at the end; the flash-text window shows and hides the line. A new flash
// while one is shown replaces the kind and the duration but keeps the time already shown.
// Created by the launcher only under mEnableFlashTxt.
//   FlashTxtMgr::Instance()->FlashTxt(FlashTxtType::Intertitial, 3);
class FlashTxtMgr : public LogicSingleton<FlashTxtMgr> {
public:
    FlashTxtType mFlashTxtType = FlashTxtType::None;  // the kind shown; None: nothing
    float mDuration = 0;                              // seconds the kind is shown for
    float mPassTime = 0;                              // seconds shown so far

    void Init() override;
    // Per frame (the launcher): ends the flash once its duration has passed.
    void LogicUpdate();
    void FlashTxt(FlashTxtType flashTxtType, float duration);
    // Ends the flash shown, whatever its kind.
    void Hide();
    // Ends the flash only when `txtType` is the kind shown.
    void Hide(FlashTxtType txtType);
};

}  // namespace Tandem
