#pragma once

#include <deque>
#include <memory>

#include "core/ZrSceneSingleton.h"
#include "economy/GameMainStatus.h"
#include "economy/GameStatusData.h"
#include "economy/GameSubStatus.h"
#include "persistence/BoolCfgKey.h"
#include "persistence/DoubleCfgKey.h"
#include "persistence/IntCfgKey.h"
#include "persistence/Notification.h"

namespace Tandem {

// The generic base of the game's central data object (T is the concrete data manager): the
// game status, derived from the last sub-status set and announced on every change; the global
// settings (sound, vibration, play time, diamonds, tutorial step); the play-time counter.
// Init() must run before anything else is used (the launcher's logic set-up does it).
template <class T>
class BaseDataMgr : public ZrSceneSingleton<T> {
public:
    static constexpr size_t kStatusHistory = 32;  // sub-statuses kept; the last is current

    ~BaseDataMgr() override = default;

    std::unique_ptr<BoolCfgKey> mKeySound;          // "Global_Sound": sound effects on (settings)
    std::unique_ptr<BoolCfgKey> mKeyVibration;      // "Global_Vibration": vibration on
    float _interval = 1;                            // seconds of frame time per play-time step
    float _intervalTime = 0;                        // frame time since the last step
    std::unique_ptr<DoubleCfgKey> mKeyPlaySeconds;  // "Global_PlaySeconds": total play time
    std::unique_ptr<IntCfgKey> mKeyGuideLevel;      // "Global_GuideLevel": tutorial step, from 1
    Notification<> OnDiamondChange0;                // raised on every diamond change
    std::unique_ptr<DoubleCfgKey> mKeyDiamond;      // "Global_Diamond": diamond balance
    bool inited = false;                            // Init has run
    GameMainStatus gameStatus = GameMainStatus::Idle;  // current main status
    std::deque<GameSubStatus> subGameStatuses;         // recent sub-statuses set, oldest first
    Notification<const GameStatusData&> ActGameStatusChange;  // raised on every status change

    // Creates and loads the five settings keys.
    virtual void Init();
    // Deletes every key of the store: all saved progress. Values in memory stay.
    virtual void ClearData();
    // Per frame: the play-time step.
    virtual void LogicUpdate();

    int mGuideLevel() const { return mKeyGuideLevel->Val(); }
    double mDiamond() const { return mKeyDiamond->Val(); }
    GameMainStatus Status() const { return gameStatus; }
    // The last sub-status set; Idle before the first change.
    GameSubStatus SubStatus() const;

    // Sets a sub-status (any may follow any, again the same one too) and announces it.
    void ChangeStatus(GameSubStatus subStatus);
    // Moves the tutorial on when `conditionLevel` is the step the player is at.
    void TriggerGuide(int conditionLevel);
    // Adds a signed amount of diamonds (no floor at zero); non-finite amounts are refused.
    void AddDiamond(double val);
    // The play-time step for a frame of `dt` seconds: at most one second is added per frame;
    // the surplus of a long frame waits for the next frames.
    void UpdatePlayTime(float dt);
};

}  // namespace Tandem
