#pragma once

#include <map>
#include <string>

#include "core/ZrSceneSingleton.h"
#include "platform/Object.h"

namespace Tandem {

// Two audio players: looping background music and one-shot sounds. Off a phone there is no
// audio output; the players keep their clip, volume and loop state so the settings behave the
// same. No game code plays a sound through it.
class SoundMgr : public ZrSceneSingleton<SoundMgr> {
public:
    // An audio player on a scene object: the clip it holds and how it plays it.
    class AudioPlayer : public Platform::Component {
    public:
        std::string mClip;         // clip name; empty for none
        float mClipLength = 0.f;   // seconds of the clip; 0 without one
        float mVolume = 1.f;       // 0 (silent) to 1
        bool mLoop = false;        // starts again at its end
    };

    // Creates the child players "musicBg" (looping) and "soundGo".
    void Start() override;

    // Length in seconds of the music clip; 0 before start or without a clip.
    float GetMusicLength() const;
    // Music volume: 0 when `close`, else `vol`.
    void SetMusicVol(float vol, bool close);
    // Sound volume: 0 when `close`, else `vol`.
    void SetSoundVo(float vol, bool close);

    AudioPlayer* SoundSource() const { return soundSource.Get(); }
    AudioPlayer* BgSource() const { return bgSource.Get(); }

    std::map<std::string, float> playRecord;  // last play time per sound; empty
    float playCD = 0.1f;                       // seconds between two plays of one sound

private:
    AudioPlayer* CreatePlayer(const char* name, bool loop);

    Platform::Handle<AudioPlayer> soundSource;  // one-shot sounds
    Platform::Handle<AudioPlayer> bgSource;     // background music
};

}  // namespace Tandem
