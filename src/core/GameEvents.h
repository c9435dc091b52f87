#pragma once

// Every event of the bus, by section, with the enums their fields use. Events are plain objects
// with public fields; a listener sees one only for the duration of its call and must not keep a
// reference to it. Delivery is by the event's exact class (see EventManager).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/CommonAdType.h"
#include "platform/Math.h"

namespace Tandem {

// Base of every event on the bus.
class GameEvent {
public:
    GameEvent() = default;
    GameEvent(const GameEvent&) = default;
    GameEvent& operator=(const GameEvent&) = default;
    virtual ~GameEvent() = default;
};

// ---- Coins and diamonds -------------------------------------------------------------------------

// The currencies a reward can pay in (the flying-coin animation shows which).
enum class CurrencyType : int32_t {
    Cash = 0,
    Diamond = 1,
};

// The coin balance changed; the coin account refills one object per change.
class LGCoinChange : public GameEvent {
public:
    LGCoinChange(double newVal, double oldVal, double changeVal)
        : mNewVal(newVal), mOldVal(oldVal), mChangeVal(changeVal) {}

    double mNewVal;     // balance after the change
    double mOldVal;     // balance before the change
    double mChangeVal;  // mNewVal - mOldVal; negative for a spend
};

// The coin balance changed; sent throttled, for the coin displays.
class LGCoinOptChange : public GameEvent {
public:
    LGCoinOptChange() = default;
};

// The diamond balance changed.
class LGDiamondChange : public GameEvent {
public:
    LGDiamondChange() = default;
};

// A reward was granted: start the flying-sprite animation towards the coin display.
class LGCoinFly : public GameEvent {
public:
    LGCoinFly(CurrencyType currencyType, Platform::Vector3 start, int32_t count)
        : mCurrencyType(currencyType), mStart(start), mCount(count) {}

    CurrencyType mCurrencyType;  // what the sprites show
    Platform::Vector3 mStart;    // world position where the flight starts
    int32_t mCount;              // number of flying sprites
};

// ---- Heroes, floors and fights ------------------------------------------------------------------

// A hero was summoned onto the floor.
class LGEventAddHero : public GameEvent {
public:
    LGEventAddHero(int32_t factoryID, int32_t heroID) : mFactoryID(factoryID), mHeroID(heroID) {}

    int32_t mFactoryID;  // floor set the hero belongs to
    int32_t mHeroID;     // id of the new hero
};

// Two heroes were merged into one of the next level.
class LGEventMergeHero : public GameEvent {
public:
    LGEventMergeHero(int32_t factoryID, int32_t newHeroID, std::vector<int32_t> delHeroIds)
        : mFactoryID(factoryID), mNewHeroID(newHeroID), mDelHeroIds(std::move(delHeroIds)) {}

    int32_t mFactoryID;                // floor set the heroes belong to
    int32_t mNewHeroID;                // id of the merged hero
    std::vector<int32_t> mDelHeroIds;  // ids of the heroes that were removed
};

// The main level rose and a new floor row opened.
class LGEventFloorUnlock : public GameEvent {
public:
    LGEventFloorUnlock(int32_t factoryID, int32_t floorID)
        : mFactoryID(factoryID), mFloorID(floorID) {}

    int32_t mFactoryID;  // floor set
    int32_t mFloorID;    // the floor row now open
};

// A floor set was unlocked (not sent by this game).
class LGEventFactoryUnlock : public GameEvent {
public:
    explicit LGEventFactoryUnlock(int32_t factoryID) : mFactoryID(factoryID) {}

    int32_t mFactoryID;  // the unlocked floor set
};

// A floor set levelled up (not sent by this game).
class LGEventFactoryUpLevel : public GameEvent {
public:
    explicit LGEventFactoryUpLevel(int32_t factoryID) : mFactoryID(factoryID) {}

    int32_t mFactoryID;  // the floor set
};

// An attribute was upgraded (not sent by this game).
class LGEventUpgradeAttr : public GameEvent {
public:
    LGEventUpgradeAttr() = default;
};

// Enemies died.
class LGEventKillEnemy : public GameEvent {
public:
    explicit LGEventKillEnemy(int32_t num) : mNum(num) {}

    int32_t mNum;  // number of enemies killed
};

// A boss enemy died.
class LGEventKillBoss : public GameEvent {
public:
    LGEventKillBoss() = default;
};

// ---- Missions -----------------------------------------------------------------------------------

// A mission slot made progress or was reset.
class LGMissionChange : public GameEvent {
public:
    explicit LGMissionChange(int32_t missionIndex) : mMissionIndex(missionIndex) {}

    int32_t mMissionIndex;  // slot index
};

// A mission slot completed.
class LGMissionComplete : public GameEvent {
public:
    explicit LGMissionComplete(int32_t missionIndex) : mMissionIndex(missionIndex) {}

    int32_t mMissionIndex;  // slot index
};

// The number of claimable missions was recounted.
class LGMissionHint : public GameEvent {
public:
    explicit LGMissionHint(int32_t num) : mNum(num) {}

    int32_t mNum;  // number of claimable missions
};

// ---- Advertising and what ads pay for -----------------------------------------------------------

// An interstitial advertisement was shown.
class LGInterShown : public GameEvent {
public:
    LGInterShown() = default;
};

// The advertising service loaded a rewarded video.
class LGRVLoadSucceed : public GameEvent {
public:
    LGRVLoadSucceed() = default;
};

// A rewarded video paid out.
class LGRVRewardUser : public GameEvent {
public:
    explicit LGRVRewardUser(CommonAdType rewardType) : mRewardType(rewardType) {}

    CommonAdType mRewardType;  // placement of the video that paid
};

// A floor reset was paid by a rewarded video.
class UIEventPrestigeUpgrade : public GameEvent {
public:
    UIEventPrestigeUpgrade(int32_t factoryID, int32_t floorID)
        : mFactoryID(factoryID), mFloorID(floorID) {}

    int32_t mFactoryID;  // floor set
    int32_t mFloorID;    // floor row
};

// A hero summon was paid by a rewarded video.
class UIEventSummonHeroByAD : public GameEvent {
public:
    UIEventSummonHeroByAD() = default;
};

// One step of the flying-reward auto-collect.
class LGEventAutoCollectTrigger : public GameEvent {
public:
    LGEventAutoCollectTrigger() = default;
};

// ---- Windows and banners ------------------------------------------------------------------------

// Which banner line the flash-text window shows.
enum class FlashTxtType : int32_t {
    None = 0,         // nothing shown
    Intertitial = 1,  // an interstitial advertisement is about to play
    SpeedUp = 2,      // the speed boost runs
};

// The window manager opened a window.
class LGEventOpenWindow : public GameEvent {
public:
    explicit LGEventOpenWindow(std::string name) : mName(std::move(name)) {}

    std::string mName;  // window name
};

// The window manager closed a window.
class LGEventCloseWindow : public GameEvent {
public:
    explicit LGEventCloseWindow(std::string name) : mName(std::move(name)) {}

    std::string mName;  // window name
};

// Show or hide a banner line of the flash-text window.
class LGFlashTxt : public GameEvent {
public:
    LGFlashTxt(FlashTxtType flashTxtType, bool isShow)
        : mFlashTxtType(flashTxtType), mIsShow(isShow) {}

    FlashTxtType mFlashTxtType;  // which line
    bool mIsShow;                // true to show, false to hide
};

// ---- Saving -------------------------------------------------------------------------------------

// Asks the data manager to flush the store (focus loss, quit, ad-free changes).
class LGEventGameSave : public GameEvent {
public:
    LGEventGameSave() = default;
};

}  // namespace Tandem
