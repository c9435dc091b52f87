#pragma once

#include <map>
#include <string>

#include "core/ZrSceneSingleton.h"
#include "platform/Object.h"

namespace Tandem {

// Two audio players: looping background music and one-shot sounds. Off a phone there is no
// audio output; the players keep their clip, volume and loop state so the settings behave the
// same, and every sound played is logged ("SoundMgr PlaySound {clip}"). The player's settings
// reach it through the four setters: a muted (or silent) kind plays and logs nothing.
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

    // The player's settings. Volumes are clamped to 0..1 (not a number counts as 0).
    void SetSoundEnabled(bool enabled);
    void SetSoundVolume(float volume);
    void SetMusicEnabled(bool enabled);
    void SetMusicVolume(float volume);
    bool SoundEnabled() const { return mSoundEnabled; }
    float SoundVolume() const { return mSoundVolume; }
    bool MusicEnabled() const { return mMusicEnabled; }
    float MusicVolume() const { return mMusicVolume; }

    // Plays a one-shot sound, unless sound is off or silent, or the same clip played less
    // than playCD seconds ago. True when it played.
    bool PlaySound(const std::string& clip);
    // Starts `clip` as the looping music (logged "SoundMgr PlayMusic {clip}" when audible).
    void PlayMusic(const std::string& clip);
    int SoundPlayCount() const { return mSoundPlays; }  // sounds played so far

    AudioPlayer* SoundSource() const { return soundSource.Get(); }
    AudioPlayer* BgSource() const { return bgSource.Get(); }

    std::map<std::string, float> playRecord;  // last play time per sound; empty
    float playCD = 0.1f;                       // seconds between two plays of one sound

private:
    AudioPlayer* CreatePlayer(const char* name, bool loop);
    void ApplyVolumes();
    bool SoundAudible() const { return mSoundEnabled && mSoundVolume > 0.f; }
    bool MusicAudible() const { return mMusicEnabled && mMusicVolume > 0.f; }

    bool mSoundEnabled = true;  // the player's switch for sound effects
    float mSoundVolume = 1.f;   // 0..1
    bool mMusicEnabled = true;  // the player's switch for music
    float mMusicVolume = 1.f;   // 0..1
    int mSoundPlays = 0;        // one-shots played

    Platform::Handle<AudioPlayer> soundSource;  // one-shot sounds
    Platform::Handle<AudioPlayer> bgSource;     // background music
};

}  // namespace Tandem
