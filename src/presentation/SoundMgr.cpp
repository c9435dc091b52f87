/*
 * Plays one-shot sounds and background music in answer to game events, within the player's volume
 * settings. Start creates two child players, applies the switches and volumes and then subscribes;
 * the handlers end in PlaySound or PlayMusic, which choose the clip and pass its path to the audio
 * device. The settings live in the mSoundOn, mMusicOn and volume fields, and ApplyVolumes carries
 * them to the players and the device after each change.
 */
#include "presentation/SoundMgr.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/DataMgr.h"
#include "economy/GameStatusData.h"
#include "platform/AudioDevice.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "ui/base/BaseWindow.h"
#include "ui/base/WindowInfo.h"
#include "ui/base/WindowMgr.h"

namespace Tandem {

const std::vector<std::string>& SoundMgr::AllClips() {
    static const std::vector<std::string> clips = {kButton,  kSummon, kMerge,      kHit,
                                                   kDeath,   kWin,    kLoss,       kCoins,
                                                   kLevelUp, kWindow, kMusicReady, kMusicFight};
    return clips;
}

std::string SoundMgr::ClipPath(std::string_view name) {
    return std::string(kFolder) + "/" + std::string(name);
}

void SoundMgr::Start() {
    bgSource = CreatePlayer("musicBg", true);
    soundSource = CreatePlayer("soundGo", false);
    // Without the settings' own switches (none set yet), the stored sound key switches both.
    if (!mConfigured && DataMgr::HasInstance()) {
        if (DataMgr* data = DataMgr::Instance(); data->mKeySound) {
            const bool on = data->mKeySound->Val();
            mSoundOn = on;
            mMusicOn = on;
        }
    }
    // Before Subscribe, which may start music at once and needs the player and its volume in
    // place.
    ApplyVolumes();
    Subscribe();
}

void SoundMgr::Subscribe() {
    // A second call would otherwise register every handler twice.
    if (!mSubscriptions.Empty()) return;
    mSubscriptions += EventManager::Subscribe<LGEventAddHero>(this, &SoundMgr::OnAddHero);
    mSubscriptions += EventManager::Subscribe<LGEventMergeHero>(this, &SoundMgr::OnMergeHero);
    mSubscriptions += EventManager::Subscribe<LGEventFloorUnlock>(this, &SoundMgr::OnFloorUnlock);
    mSubscriptions += EventManager::Subscribe<LGEventOpenWindow>(this, &SoundMgr::OnOpenWindow);
    if (DataMgr::HasInstance()) {
        DataMgr* data = DataMgr::Instance();
        mSubscriptions += data->ActGameStatusChange.Add(
            [this](const GameStatusData& d) { OnGameStatusChange(d); });
        // Started after the first status was set: its music starts now.
        const GameSubStatus now = data->SubStatus();
        if (now == GameSubStatus::Ready) PlayMusic(kMusicReady);
        if (now == GameSubStatus::Running) PlayMusic(kMusicFight);
    }
}

void SoundMgr::OnDestroy() {
    // The handlers refer to this object, so they must be gone before it is.
    mSubscriptions.Clear();
}

void SoundMgr::OnApplicationQuit() {
    Platform::Log::Info("SoundMgr played {0} sounds", mLetThrough);
}

SoundMgr::AudioPlayer* SoundMgr::CreatePlayer(const char* name, bool loop) {
    Platform::GameObject* go = Platform::GameObject::Create(name);
    go->transform().SetParent(&transform(), false);
    auto* player = go->AddComponent<AudioPlayer>();
    player->mLoop = loop;
    return player;
}

float SoundMgr::GetMusicLength() const {
    AudioPlayer* bg = bgSource.Get();
    return bg && !bg->mClip.empty() ? bg->mClipLength : 0.f;
}

void SoundMgr::SetMusicVol(float vol, bool close) {
    // Music has its volume in two places, the player and the device. A sound's volume is read from
    // its player and handed over with each clip, so SetSoundVo leaves the device alone.
    if (AudioPlayer* bg = bgSource.Get()) bg->mVolume = close ? 0.f : vol;
    Platform::AudioDevice::Get().SetMusicVolume(close ? 0.f : vol);
}

void SoundMgr::SetSoundVo(float vol, bool close) {
    if (AudioPlayer* sound = soundSource.Get()) sound->mVolume = close ? 0.f : vol;
}

void SoundMgr::ApplyVolumes() {
    // Switching off sends 0 but leaves the stored volume untouched, so switching on again brings
    // the old level back.
    SetSoundVo(mSoundVolume, !mSoundOn);
    SetMusicVol(mMusicVolume, !mMusicOn);
}

void SoundMgr::SetSoundEnabled(bool enabled) {
    // Marks the settings as given, so that a call made before Start is not overwritten there by
    // the stored sound key.
    mConfigured = true;
    mSoundOn = enabled;
    ApplyVolumes();
}

void SoundMgr::SetSoundVolume(float volume) {
    mConfigured = true;
    mSoundVolume = std::clamp(volume, 0.f, 1.f);
    ApplyVolumes();
}

void SoundMgr::SetMusicEnabled(bool enabled) {
    mConfigured = true;
    mMusicOn = enabled;
    ApplyVolumes();
}

void SoundMgr::SetMusicVolume(float volume) {
    mConfigured = true;
    mMusicVolume = std::clamp(volume, 0.f, 1.f);
    ApplyVolumes();
}

bool SoundMgr::PlaySound(const std::string& name) {
    AudioPlayer* player = soundSource.Get();
    const float volume = player ? player->mVolume : (mSoundOn ? mSoundVolume : 0.f);
    // Muted requests leave before the time is recorded, so they do not hold back the first sound
    // after unmuting.
    if (volume <= 0.f) return false;
    const float now = Platform::Time::UnscaledNow();
    auto it = playRecord.find(name);
    // The pause is counted per clip name in unscaled time, so game speed does not alter it. A
    // refused request does not renew it: if playCD were 0.1, requests at 2.00, 2.05 and 2.12 would
    // play, be dropped and play.
    if (it != playRecord.end() && now - it->second < playCD) return false;
    playRecord[name] = now;
    if (player) player->mClip = name;
    ++mLetThrough;
    Platform::AudioDevice::Get().PlayClip(ClipPath(name), volume);
    return true;
}

void SoundMgr::PlayMusic(const std::string& name) {
    AudioPlayer* bg = bgSource.Get();
    // Asking for the track already set lets it run on instead of starting it over. The music
    // switch is not consulted: music that is off has volume 0, and switching it on only raises the
    // volume.
    if (!bg || bg->mClip == name) return;
    bg->mClip = name;
    bg->mClipLength = Platform::AudioDevice::Seconds(ClipPath(name));
    Platform::AudioDevice::Get().PlayMusic(ClipPath(name));
}

// Does nothing while there is no SoundMgr, so callers need not check for one.
void SoundMgr::Play(const char* name) {
    if (HasInstance()) Instance()->PlaySound(name);
}

void SoundMgr::OnGameStatusChange(const GameStatusData& data) {
    switch (data.NewSubStatus) {
        case GameSubStatus::Ready:
            PlayMusic(kMusicReady);
            break;
        case GameSubStatus::Running:
            PlayMusic(kMusicFight);
            break;
        // The two endings play a sound and leave the current music as it is, as do the statuses
        // not listed.
        case GameSubStatus::EndSuccess:
            PlaySound(kWin);
            break;
        case GameSubStatus::EndFail:
            PlaySound(kLoss);
            break;
        default:
            break;
    }
}

void SoundMgr::OnAddHero(const LGEventAddHero&) {
    PlaySound(kSummon);
}
void SoundMgr::OnMergeHero(const LGEventMergeHero&) {
    PlaySound(kMerge);
}
void SoundMgr::OnFloorUnlock(const LGEventFloorUnlock&) {
    PlaySound(kLevelUp);
}

// Pop-up windows, the ones that open with an effect; the screens that change with the fight
// (ready, running) have their music instead.
void SoundMgr::OnOpenWindow(const LGEventOpenWindow& e) {
    BaseWindow* win = WindowMgr::Instance().GetWindow(e.mName);
    // A name without a window, or a window without a WindowInfo, stays silent.
    const WindowInfo* info = win ? win->GetComponent<WindowInfo>() : nullptr;
    if (info && info->openAnimType != OpenAnimType::None) PlaySound(kWindow);
}

}  // namespace Tandem
