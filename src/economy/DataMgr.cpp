/*
 * Drives the game's shared per-frame state: speed boost, tap speed, profit buff and the periodic
 * save. It is also the gate for adverts, deciding whether one is skipped, refused or passed to the
 * ad service, whose notices come back through static handlers and go out as broadcasts. Init must
 * run before LogicUpdate, which uses the buff and the countdown made there. Play time counted by
 * the base class paces the interstitials.
 */
#include "economy/DataMgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "core/BaseSend.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "core/Send.h"
#include "core/Toast.h"
#include "economy/Util.h"
#include "meta/ads/AdsMgr.h"
#include "meta/ads/FlashTxtMgr.h"
#include "meta/ads/NoAdMgr.h"
#include "persistence/LocalSave.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "platform/services/AdService.h"

namespace Tandem {

DataMgr::DataMgr() = default;
DataMgr::~DataMgr() = default;

// ---- Life cycle ----

void DataMgr::Init() {
    BaseDataMgr::Init();
    // Done before the profit buff is created, so that its stored end time is compared with the
    // corrected clock.
    KeepClockFromGoingBack();
    mMaxItemID = std::make_unique<IntCfgKey>("Global_MaxItemID", 0);
    mProfitBuff = std::make_unique<BuffInfo>(BuffType::Profit_2, mProfitSubject);
    mRealMaxBoostTime = MAX_BOOST_TIME;
    Platform::Haptics::Init();
    mSaveDataCountDown = std::make_unique<CountDown>(
        60.f, [this] { SaveData(); }, "SaveData");
    // The handles are collected in mSubscriptions, and OnDestroy clears them so that the bus does
    // not call into a destroyed object.
    mSubscriptions +=
        EventManager::Subscribe<LGEventFactoryUnlock>(this, &DataMgr::OnFactoryUnlock);
    mSubscriptions +=
        EventManager::Subscribe<LGEventFactoryUpLevel>(this, &DataMgr::OnFactoryUpLevel);
    mSubscriptions += EventManager::Subscribe<LGEventFloorUnlock>(this, &DataMgr::OnFloorUnlock);
    mSubscriptions += EventManager::Subscribe<LGEventGameSave>(this, &DataMgr::OnSaveEvent);
    SubscribeAdService();
}

void DataMgr::OnDestroy() {
    mSubscriptions.Clear();
}

void DataMgr::LogicUpdate() {
    BaseDataMgr::LogicUpdate();
    float dt = Platform::Time::DeltaTime();
    UpdateBoost(dt);
    UpdateTouchSpeed(dt);
    mProfitBuff->Update();
    mSaveDataCountDown->Tick();
}

void DataMgr::ClearData() {
    BaseDataMgr::ClearData();
}

void DataMgr::Ready() {
    ChangeStatus(GameSubStatus::Ready);
}

// A wall clock earlier than the last saved time (set back by the player, or a dead clock
// battery) would pay no offline time but reset the daily limits and stretch the running
// boosts. The game's clock carries on from the saved time instead.
void DataMgr::KeepClockFromGoingBack() {
    const int64_t saved = LocalSave::GetLong("Global_LastTime", 0);
    const int64_t now = Util::CurrentSeconds();
    if (saved <= now) return;
    Platform::Log::Warning(
        "The clock is {0} s behind the last saved time; the game carries on from the saved time",
        saved - now);
    // A saved time of 5000 with the clock at 4400 advances it by 600, so the game resumes at 5000.
    Platform::WallClock::Advance(static_cast<double>(saved - now));
}

// ---- Items and saving ----

int DataMgr::NewItemID() {
    // Ids never pass int32: after the last one they start again at 1 (the roster skips an id
    // still held).
    const int32_t last = mMaxItemID->Val();
    // The limit is tested before adding, so the sum cannot overflow. The highest id given out is
    // 2147483646; after it, or after a negative stored value, the next id is 1.
    mMaxItemID->Val(last >= std::numeric_limits<int32_t>::max() - 1 || last < 0 ? 1 : last + 1);
    return mMaxItemID->Val();
}

void DataMgr::SaveData() {
    Platform::Log::Info("DataMgr SaveData");
    // Raised before the store is saved, so that whatever listeners write to it now is part of this
    // save.
    OnSaveData.Raise();
    LocalSave::Save();
}

// ---- Boost and tap speed ----

void DataMgr::OpenBoost() {
    BoostOpen = true;
    // Opening while a boost is running restarts its time; the remaining seconds are not added.
    boostTime = 0;
    Platform::Log::Info("DataMgr OpenBoost x{0} for {1}s", Boost_Mul, mRealMaxBoostTime);
    Send::SendMsg(SendType::SpeedBoostOpen, true);
    if (FlashTxtMgr* flash = FlashTxtMgr::Instance())
        flash->FlashTxt(FlashTxtType::SpeedUp, kBoostBannerSecs);
}

void DataMgr::UpdateBoost(float dt) {
    // Boost time passes only in the Running sub-status; in the others the remaining time stands
    // still.
    if (!BoostOpen || SubStatus() != GameSubStatus::Running) return;
    boostTime += dt;
    if (boostTime < mRealMaxBoostTime) return;
    boostTime = 0;
    BoostOpen = false;
    Send::SendMsg(SendType::SpeedBoostOpen, false);
}

float DataMgr::GetBoostSpeedMul() const {
    return BoostOpen ? Boost_Mul : 1.f;
}
float DataMgr::GetBoostTime() const {
    // The elapsed time is put back to 0 when a boost ends, so with no boost open this is the full
    // length.
    return mRealMaxBoostTime - boostTime;
}
void DataMgr::ResetMaxBoostTimeByAdd(float addSecs) {
    // Counts from the base length, not from the current one: adding 10 and later 5 leaves the base
    // plus 5. A running boost is affected too, as UpdateBoost reads the length each frame.
    mRealMaxBoostTime = MAX_BOOST_TIME + addSecs;
}
float DataMgr::BattleSpeedMul() const {
    return GetBoostSpeedMul() * std::max(mTouchSpeed, 1.f);
}

void DataMgr::AddTouchAcc() {
    mTouchAcc = Touch_MaxAcc;
}

void DataMgr::UpdateTouchSpeed(float dt) {
    // Falls by three times the maximum per second, so one tap's acceleration is used up in about a
    // third of a second, whatever the maximum is. Once below zero it goes straight to
    // Touch_MinAcc.
    mTouchAcc -= dt * Touch_MaxAcc * 3;
    if (mTouchAcc < 0) mTouchAcc = Touch_MinAcc;
    mTouchAcc = std::clamp(mTouchAcc, Touch_MinAcc, Touch_MaxAcc);
    mTouchSpeed = std::clamp(mTouchSpeed + mTouchAcc * dt, 1.f, Touch_MaxSpeed);
    // The scale grows with tap speed but stays below 1.1. With a maximum speed of 5, for example,
    // a speed of 3 gives 1 + 2 * 0.1 / 5 = 1.04.
    if (mEnableScaleScene) OnScaleScene.Raise(1 + (mTouchSpeed - 1) * 0.1f / Touch_MaxSpeed);
}

// ---- Profit buff ----

bool DataMgr::ProfitOpen() const {
    return mProfitBuff->InEffect();
}
float DataMgr::QueryProfitMulti() const {
    return ProfitOpen() ? 2.f : 1.f;
}

float DataMgr::QueryProfitMultiTime() const {
    if (!ProfitOpen()) return 0;
    // InEffect compares whole seconds and LeftSeconds includes the fraction, each with its own
    // clock reading, so the difference is held at zero or above.
    return static_cast<float>(std::max(0.0, mProfitBuff->LeftSeconds()));
}

void DataMgr::OpenProfitBuff(int secs) {
    // -1 selects the default length and has to be replaced before the negative check, which
    // refuses other values below zero.
    if (secs == -1) secs = MaxProfitSecs;
    if (secs < 0) {
        Platform::Log::Error("DataMgr OpenProfitBuff {0} refused: negative", secs);
        return;
    }
    mProfitBuff->Open(secs);
}

// ---- Advertising gate ----

bool DataMgr::IsNoAd() const {
    NoAdMgr* noAd = NoAdMgr::Instance();
    return noAd && noAd->IsNoAd();
}

bool DataMgr::IsRewardADReady() const {
    return Platform::AdService::IsRewardedVideoReady();
}

void DataMgr::ShowRewardAD(CommonAdType commonAdType, std::function<void()> doneCallBack) {
    // Remembered before the video starts, because the reward notice carries no placement and
    // OnRVRewardUser takes it from here.
    mLastRewardADType = commonAdType;
    OnAdTriggerReset.Raise();
    if (IsNoAd()) {
        // Without adverts the reward is granted at once, inside this call, and no LGRVRewardUser
        // is broadcast from here.
        if (doneCallBack) doneCallBack();
        return;
    }
    if (Platform::AdService::IsRewardedVideoReady()) {
        Platform::AdService::ShowRewardedVideo(std::string(CommonAdTypeName(commonAdType)),
                                               std::move(doneCallBack));
        return;
    }
    // On this path the callback is dropped without being called, so the caller gets no reward and
    // no notice.
    Toast::Show("Please wait, AD not ready");
}

void DataMgr::ShowIntertitialAd() {
    Platform::Log::Info("DataMgr  ShowInterstitialAD ");
    // Raised for every request, including those that are then skipped or declined.
    OnAdTriggerReset.Raise();
    if (IsNoAd()) return;
    const std::string declined = InterstitialPacing();
    if (!declined.empty()) {
        Platform::Log::Info("DataMgr interstitial declined: {0}", declined);
        return;
    }
    Platform::AdService::ShowInterstitial();
}

std::string DataMgr::InterstitialPacing() const {
    // Both limits are measured in stored play time, not wall time, so hours with the game closed
    // do not bring the next interstitial closer.
    const double played = mKeyPlaySeconds ? mKeyPlaySeconds->Val() : 0.0;
    if (played < InterstitialGraceSecs) {
        return fmt::format("{0:.0f} s of play, none before {1:.0f} s", played,
                           InterstitialGraceSecs);
    }
    // Skipped until a first interstitial has been shown. If 120 s were required and the last one
    // came at 600 s of play, a request at 700 s would be declined with 100 s passed.
    if (mLastInterstitialAt && played - *mLastInterstitialAt < InterstitialMinIntervalSecs) {
        return fmt::format("{0:.0f} s since the last one, {1:.0f} s needed",
                           played - *mLastInterstitialAt, InterstitialMinIntervalSecs);
    }
    return {};
}

std::string DataMgr::InterstitialRefusal() const {
    // Tests in the same order as ShowIntertitialAd and adds the loading state, without showing
    // anything or raising the reset notice.
    if (IsNoAd()) return "ad-free";
    std::string pacing = InterstitialPacing();
    if (!pacing.empty()) return pacing;
    if (!Platform::AdService::IsInterstitialReady()) return "no interstitial loaded";
    return {};
}

int DataMgr::CommonAD2LimitCount(CommonAdType adType) const {
    auto it = mCommonAd2CountDict.find(adType);
    return it != mCommonAd2CountDict.end() ? it->second : mDefaultAdLimitCount;
}

// The service's notices reach whichever data manager is alive; none may be, after a teardown.
void DataMgr::SubscribeAdService() {
    Platform::AdService::SetOnRewardedVideoLoaded(&DataMgr::OnRVLoadSucceedEvent);
    Platform::AdService::SetOnRewardEarned(&DataMgr::OnRVRewardUser);
    Platform::AdService::SetOnInterstitialShown(&DataMgr::OnInterShownEvent);
    AdsMgr::Instance();  // the mock panel puts the service's ads on screen
}

void DataMgr::OnRVLoadSucceedEvent() {
    Platform::Log::Info("DataMgr OnRVLoadSucceedEvent");
    EventManager::Broadcast(LGRVLoadSucceed());
}

void DataMgr::OnRVRewardUser() {
    Platform::Log::Info("DataMgr LGRVRewardUser");
    // HasInstance is asked first because Instance() would find or create a manager when none is
    // alive.
    DataMgr* self = HasInstance() ? Instance() : nullptr;
    if (!self || !self->mLastRewardADType) {
        Platform::Log::Warning("DataMgr LGRVRewardUser without a requested placement");
        return;
    }
    EventManager::Broadcast(LGRVRewardUser(*self->mLastRewardADType));
}

void DataMgr::OnInterShownEvent() {
    Platform::Log::Info("DataMgr OnInterShownEvent");
    if (HasInstance()) {
        DataMgr* self = Instance();
        // The time is taken when the service reports the advert as shown, not when it was
        // requested, so a request that shows nothing does not start the interval.
        self->mLastInterstitialAt = self->mKeyPlaySeconds ? self->mKeyPlaySeconds->Val() : 0.0;
    }
    EventManager::Broadcast(LGInterShown());
}

// ---- Haptics ----

void DataMgr::PlayVibrate(Platform::HapticImpact preset) {
    if (mKeyVibration->Val()) Platform::Haptics::Play(preset);
}

void DataMgr::LightImpact() {
    PlayVibrate(Platform::HapticImpact::Light);
}
void DataMgr::MediumImpact() {
    PlayVibrate(Platform::HapticImpact::Medium);
}
void DataMgr::HeavyImpact() {
    PlayVibrate(Platform::HapticImpact::Heavy);
}

// ---- Text layout ----

float DataMgr::GetSpace(char c) const {
    auto has = [c](const std::vector<char>& chars) {
        return std::find(chars.begin(), chars.end(), c) != chars.end();
    };
    // The half-width list is searched first and wins for a character in both lists. A character in
    // neither gets the double width.
    if (has(mHalfStr)) return mHalfWidth;
    if (has(mFullStr)) return mFullWidth;
    return mDoubleWidth;
}

}  // namespace Tandem
