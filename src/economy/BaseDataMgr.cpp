/*
 * Holds the global settings and the game status, and turns their changes into notices. Init
 * creates the key objects, which the methods for play time, tutorial step and diamonds then use
 * without a null check. A status change goes into a bounded history before it is announced; a
 * diamond change is stored first, then raised locally and broadcast.
 */
#include "economy/BaseDataMgr.h"

#include <cmath>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/DataMgr.h"
#include "persistence/LocalSave.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace Tandem {

template <class T>
void BaseDataMgr<T>::Init() {
    mKeySound = std::make_unique<BoolCfgKey>("Global_Sound", true);
    mKeyVibration = std::make_unique<BoolCfgKey>("Global_Vibration", true);
    mKeyPlaySeconds = std::make_unique<DoubleCfgKey>("Global_PlaySeconds", 0.0);
    mKeyDiamond = std::make_unique<DoubleCfgKey>("Global_Diamond", 0.0);
    mKeyGuideLevel = std::make_unique<IntCfgKey>("Global_GuideLevel", 1);
    inited = true;
}

template <class T>
void BaseDataMgr<T>::ClearData() {
    LocalSave::DeleteAll();
}

template <class T>
void BaseDataMgr<T>::LogicUpdate() {
    UpdatePlayTime(Platform::Time::DeltaTime());
}

template <class T>
void BaseDataMgr<T>::UpdatePlayTime(float dt) {
    _intervalTime += dt;
    if (_intervalTime > _interval) {
        // Subtracts one step instead of resetting to zero, so the remainder counts. With a step of
        // 1 s, a 2.5 s frame adds 1 and leaves 1.5, and the next frame adds another 1.
        _intervalTime -= _interval;
        mKeyPlaySeconds->Val(mKeyPlaySeconds->Val() + _interval);
    }
}

template <class T>
GameSubStatus BaseDataMgr<T>::SubStatus() const {
    return subGameStatuses.empty() ? GameSubStatus::Idle : subGameStatuses.back();
}

template <class T>
void BaseDataMgr<T>::ChangeStatus(GameSubStatus subStatus) {
    GameMainStatus main = ToGameStatus(subStatus);
    // Logged before the push, while SubStatus() still gives the old value.
    Platform::Log::Info("DataMgr ChangeStatus {0}=>{1} {2}=>{3}", ToString(gameStatus),
                        ToString(main), ToString(SubStatus()), ToString(subStatus));
    GameMainStatus old = gameStatus;
    gameStatus = main;
    subGameStatuses.push_back(subStatus);
    if (subGameStatuses.size() > kStatusHistory) subGameStatuses.pop_front();
    // Raised last, so that listeners asking for Status() or SubStatus() already get the new
    // values.
    ActGameStatusChange.Raise(GameStatusData{old, main, subStatus});
}

template <class T>
void BaseDataMgr<T>::TriggerGuide(int conditionLevel) {
    // Only an exact match advances: at step 3, a trigger for 3 moves to 4, and repeating it does
    // nothing.
    if (conditionLevel == mKeyGuideLevel->Val()) mKeyGuideLevel->Val(conditionLevel + 1);
}

template <class T>
void BaseDataMgr<T>::AddDiamond(double val) {
    double result = mKeyDiamond->Val() + val;
    // The sum is tested as well, since two finite doubles can overflow to infinity.
    if (!std::isfinite(val) || !std::isfinite(result)) {
        Platform::Log::Error(
            "DataMgr AddDiamond {0} refused: the balance {1} must stay a finite number", val,
            mKeyDiamond->Val());
        return;
    }
    mKeyDiamond->Val(result);
    OnDiamondChange0.Raise();
    EventManager::Broadcast(LGDiamondChange());
}

// The member bodies are in this source file, so the class is instantiated here for its one
// concrete type.
template class BaseDataMgr<DataMgr>;

}  // namespace Tandem
