#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CommonAdType.h"
#include "core/CountDown.h"
#include "core/GameEvents.h"
#include "core/Subject.h"
#include "core/Subscription.h"
#include "economy/BaseDataMgr.h"
#include "economy/BuffInfo.h"
#include "economy/HitStrings.h"
#include "meta/fly/FlyRewardType.h"
#include "persistence/CommonAd2CountDict.h"
#include "persistence/IntCfgKey.h"
#include "persistence/Notification.h"
#include "platform/Math.h"
#include "platform/services/Haptics.h"

namespace Tandem {

// The game's central data object, on top of the status machine base: the meta systems' tuning
// values, the item-id counter, the periodic save, the speed boost and tap speed, the profit
// buff, the gate in front of every advertisement and the haptic feedback.
//
// Life cycle (the launcher): Init() once in its logic set-up, Ready() at the end of start-up,
// LogicUpdate() once per frame. Tuning fields carry their defaults; the scene may change them
// before Init.
class DataMgr : public BaseDataMgr<DataMgr> {
public:
    DataMgr();
    ~DataMgr() override;

    // ---- Tuning (scene values; the defaults are the framework's) ----
    HitStrings Strings;  // message texts
    static constexpr const char* kDefaultSpriteCoin = "RefTextures/Icon_Coin";
    static constexpr const char* kDefaultSpriteDiamond = "RefTextures/Icon_Diamond";
    std::string Sprite_Coin = kDefaultSpriteCoin;        // coin icon (resource path)
    std::string Sprite_Diamond = kDefaultSpriteDiamond;  // diamond icon (resource path)
    bool mIgnoreRate = false;  // interstitials do not wait for the rating prompt
    int MaxShowFlyTime = 60;   // seconds between flying rewards
    int MaxAdBtnSecs = 15;     // seconds a declined flying reward stays offered
    std::vector<FlyRewardType> FlyRewardTypes{FlyRewardType::AddHero, FlyRewardType::Boost,
                                              FlyRewardType::Coin, FlyRewardType::Profit};
    float FlyCashRewardMinSeconds = 60;      // flying coin reward, seconds of income: from
    float FlyCashRewardMaxSeconds = 90;      // ... to
    int TriggerAdAfterSecs = 120;            // interstitial period, seconds
    int TriggerAdAfterClickCount = 20;       // interstitial after this many ad-button presses
    float InterstitialMinIntervalSecs = 90;  // play seconds from one interstitial to the next
    float InterstitialGraceSecs = 300;       // no interstitial before this much total play
    int64_t OfflineRewardMinSeconds = 60;    // shortest absence that opens the offline window
    int64_t OfflineRewardMaxSeconds = 300;   // longest absence that is paid
    double OfflineRewardDefaultMulti = 0.1;  // share of offline income paid without a video
    int MaxAutoCollectSecs = 60;             // auto-collect reward duration, seconds
    float IntervalOfAutoCollectSecs = 0.5f;  // between auto-collect triggers, seconds
    int MaxProfitSecs = 60;                  // profit buff granted with -1, seconds
    float MAX_BOOST_TIME = 60;               // base speed boost duration, seconds
    bool mIsShowFlyTxt = true;               // floating earn texts
    bool mUse3DFlyTxt = false;               // floating texts as 3D objects
    std::vector<char> mHalfStr{'.', 'i'};    // narrow characters of 3D number texts
    float mHalfWidth = 1;                    // their advance
    std::vector<char> mFullStr{'1'};         // full-width characters
    float mFullWidth = 2.75f;                // their advance
    std::vector<char> mDoubleStr{'m'};       // double-width characters
    float mDoubleWidth = 3;                  // also every other character
    bool mShowDecimal = false;               // showDecimal of every short number text
    Platform::Vector3 FlyEarnTxtOffset{0, 0.8f, 0};  // floating earn text above its source
    float FlyEarnTxtRandom = 0.2f;                   // random spread of that position
    int mDefaultAdLimitCount = 10;                   // per-day ad-free limit without a table entry
    CommonAd2CountDict mCommonAd2CountDict;          // per-day ad-free limit per placement
    bool mEnableDiamond = false;                     // show diamonds and diamond offers

    // ---- State ----
    std::unique_ptr<IntCfgKey> mMaxItemID;          // "Global_MaxItemID": last item id handed out
    std::unique_ptr<CountDown> mSaveDataCountDown;  // 60 s, saves
    std::unique_ptr<BuffInfo> mProfitBuff;          // the profit buff (Profit_2)
    Subject mProfitSubject;                         // told when the profit buff starts or ends
    bool mEnableScaleScene = true;                  // the tap speed zooms the camera
    float mTouchSpeed = 1;                          // tap speed factor, 1 to Touch_MaxSpeed
    float Touch_MaxSpeed = 2;                       // top tap speed factor
    float Touch_MinAcc = -5;                        // deceleration per second
    float mTouchAcc = -5;                           // current acceleration
    float Touch_MaxAcc = 5;                         // acceleration right after a tap
    static constexpr float Boost_Mul = 2.0f;        // speed factor of the boost
    bool BoostOpen = false;                         // the speed boost runs
    float mRealMaxBoostTime = 60;                   // boost duration (upgrades add to it)
    float boostTime = 0;                            // seconds the running boost has lasted
    std::optional<CommonAdType> mLastRewardADType;  // last rewarded placement asked for
    std::optional<double> mLastInterstitialAt;      // total play seconds at the last one shown

    // Raised before every ad request: the ad-trigger manager resets its timer and press count.
    Notification<> OnAdTriggerReset;
    // Raised by every SaveData, before the store is written: owners of time stamps refresh them.
    Notification<> OnSaveData;
    // Raised every frame with the camera scale of the tap speed, while mEnableScaleScene.
    Notification<float> OnScaleScene;

    // ---- Life cycle ----
    void Init() override;
    void LogicUpdate() override;
    void ClearData() override;
    // Start-up has completed: sub-status Ready.
    void Ready();

    // ---- Items and saving ----
    int NewItemID();
    void SaveData();

    // ---- Boost and tap speed ----
    // The boost speeds up fights, so its seconds are spent only while one runs (sub-status
    // Running): one bought on the ready screen waits for the next fight.
    void OpenBoost();
    float GetBoostSpeedMul() const;
    // Seconds of boost left (fight seconds).
    float GetBoostTime() const;
    void ResetMaxBoostTimeByAdd(float addSecs);
    void AddTouchAcc();
    // How much faster the battle runs: Boost_Mul while the boost runs, times the tap speed.
    float BattleSpeedMul() const;
    static constexpr float kBoostBannerSecs = 3;  // the "speed up" banner when a boost opens

    // ---- Profit buff ----
    bool ProfitOpen() const;
    float QueryProfitMulti() const;
    float QueryProfitMultiTime() const;
    // Extends the buff by `secs`; -1 means MaxProfitSecs. Other negative values are refused.
    void OpenProfitBuff(int secs);

    // ---- Advertising gate ----
    bool IsRewardADReady() const;
    // Asks for a rewarded video of `commonAdType`; `doneCallBack` runs once the reward is
    // earned (at once while ad-free). Not ready: the toast "Please wait, AD not ready".
    void ShowRewardAD(CommonAdType commonAdType, std::function<void()> doneCallBack);
    // Asks for an interstitial unless ad-free, or declined (logged) for pacing: within
    // InterstitialGraceSecs of total play, or InterstitialMinIntervalSecs after the last one.
    void ShowIntertitialAd();
    // Why an interstitial would be declined now for pacing ("" when it may be shown).
    std::string InterstitialPacing() const;
    // Why an interstitial asked for now would not reach the screen ("" when it would): the
    // ad-free state, the pacing, or no interstitial the service could show. Pacing only eases
    // as play goes on, so an answer of "" holds until another ad comes.
    std::string InterstitialRefusal() const;
    int CommonAD2LimitCount(CommonAdType adType) const;

    // ---- Haptics ----
    void LightImpact();
    void MediumImpact();
    void HeavyImpact();
    void PlayVibrate(Platform::HapticImpact preset);

    // ---- Text layout ----
    float GetSpace(char c) const;

    // Spends `dt` of the running boost while a fight runs; ends it when its time is spent.
    void UpdateBoost(float dt);
    void UpdateTouchSpeed(float dt);

    void OnDestroy() override;

private:
    Subscriptions mSubscriptions;  // the bus events it saves on; reset when destroyed

    void KeepClockFromGoingBack();
    bool IsNoAd() const;
    void OnSaveEvent(const LGEventGameSave&) { SaveData(); }
    void OnFactoryUnlock(const LGEventFactoryUnlock&) { SaveData(); }
    void OnFactoryUpLevel(const LGEventFactoryUpLevel&) { SaveData(); }
    void OnFloorUnlock(const LGEventFloorUnlock&) { SaveData(); }
    void SubscribeAdService();
    static void OnRVLoadSucceedEvent();
    static void OnRVRewardUser();
    static void OnInterShownEvent();
};

}  // namespace Tandem
