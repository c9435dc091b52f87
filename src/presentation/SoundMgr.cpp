#include "presentation/SoundMgr.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace Tandem {

void SoundMgr::Start() {
    bgSource = CreatePlayer("musicBg", true);
    soundSource = CreatePlayer("soundGo", false);
    ApplyVolumes();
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
    if (AudioPlayer* bg = bgSource.Get()) bg->mVolume = close ? 0.f : vol;
}

void SoundMgr::SetSoundVo(float vol, bool close) {
    if (AudioPlayer* sound = soundSource.Get()) sound->mVolume = close ? 0.f : vol;
}

namespace {

float ClampVolume(float volume) {
    return std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
}

}  // namespace

void SoundMgr::SetSoundEnabled(bool enabled) {
    mSoundEnabled = enabled;
    ApplyVolumes();
}

void SoundMgr::SetSoundVolume(float volume) {
    mSoundVolume = ClampVolume(volume);
    ApplyVolumes();
}

void SoundMgr::SetMusicEnabled(bool enabled) {
    mMusicEnabled = enabled;
    ApplyVolumes();
}

void SoundMgr::SetMusicVolume(float volume) {
    mMusicVolume = ClampVolume(volume);
    ApplyVolumes();
}

void SoundMgr::ApplyVolumes() {
    SetSoundVo(mSoundVolume, !mSoundEnabled);
    SetMusicVol(mMusicVolume, !mMusicEnabled);
}

bool SoundMgr::PlaySound(const std::string& clip) {
    if (clip.empty() || !SoundAudible()) return false;
    const float now = Platform::Time::UnscaledNow();
    auto last = playRecord.find(clip);
    if (last != playRecord.end() && now - last->second < playCD) return false;
    playRecord[clip] = now;
    if (AudioPlayer* sound = soundSource.Get()) sound->mClip = clip;
    ++mSoundPlays;
    Platform::Log::Info("SoundMgr PlaySound {0}", clip);
    return true;
}

void SoundMgr::PlayMusic(const std::string& clip) {
    if (AudioPlayer* bg = bgSource.Get()) bg->mClip = clip;
    if (MusicAudible()) Platform::Log::Info("SoundMgr PlayMusic {0}", clip);
}

}  // namespace Tandem
