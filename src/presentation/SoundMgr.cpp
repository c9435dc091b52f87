/*
 * Creates two child players at start; the other methods work on the players' stored state through
 * handles and do nothing, or return 0, while a handle gives null.
 */
#include "presentation/SoundMgr.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace Tandem {

void SoundMgr::Start() {
    bgSource = CreatePlayer("musicBg", true);
    soundSource = CreatePlayer("soundGo", false);
}

SoundMgr::AudioPlayer* SoundMgr::CreatePlayer(const char* name, bool loop) {
    Platform::GameObject* go = Platform::GameObject::Create(name);
    go->transform().SetParent(&transform(), false);
    auto* player = go->AddComponent<AudioPlayer>();
    player->mLoop = loop;
    return player;
}

float SoundMgr::GetMusicLength() const {
    // The clip name decides: with an empty name, a length left in the player is ignored.
    AudioPlayer* bg = bgSource.Get();
    return bg && !bg->mClip.empty() ? bg->mClipLength : 0.f;
}

// Closing overwrites the player's volume and keeps no copy, so reopening must pass the wanted
// `vol` again.
void SoundMgr::SetMusicVol(float vol, bool close) {
    if (AudioPlayer* bg = bgSource.Get()) bg->mVolume = close ? 0.f : vol;
}

void SoundMgr::SetSoundVo(float vol, bool close) {
    if (AudioPlayer* sound = soundSource.Get()) sound->mVolume = close ? 0.f : vol;
}

}  // namespace Tandem
