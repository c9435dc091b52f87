#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/ZrSceneSingleton.h"
#include "platform/Object.h"
#include "platform/Subscription.h"

namespace Tandem {

struct GameStatusData;
class LGEventAddHero;
class LGEventMergeHero;
class LGEventFloorUnlock;
class LGEventOpenWindow;

// Two audio players: looping background music and one-shot sounds, heard through the platform's
// audio device (silent in a headless run or without a device). The game's moments play their
// sounds through it: it follows the game status (the ready and the fight music, the win and
// loss jingles) and the roster's and windows' events (summon, merge, level up, a window
// popping open); buttons, hits, deaths and collected coins call PlaySound. The players keep
// their clip, volume and loop state, so the settings behave the same with or without sound.
class SoundMgr : public ZrSceneSingleton<SoundMgr> {
public:
    // An audio player on a scene object: the clip it holds and how it plays it.
    class AudioPlayer : public Platform::Component {
    public:
        std::string mClip;        // clip name; empty for none
        float mClipLength = 0.f;  // seconds of the clip; 0 without one
        float mVolume = 1.f;      // 0 (silent) to 1
        bool mLoop = false;       // starts again at its end
    };

    // The clips, each a WAV file "Sound/<name>" under the assets root (scripts/make-sounds.py).
    static constexpr std::string_view kFolder = "Sound";
    static constexpr const char* kButton = "button";
    static constexpr const char* kSummon = "summon";
    static constexpr const char* kMerge = "merge";
    static constexpr const char* kHit = "hit";
    static constexpr const char* kDeath = "death";
    static constexpr const char* kWin = "win";
    static constexpr const char* kLoss = "loss";
    static constexpr const char* kCoins = "coins";
    static constexpr const char* kLevelUp = "levelup";
    static constexpr const char* kWindow = "window";
    static constexpr const char* kMusicReady = "music_ready";
    static constexpr const char* kMusicFight = "music_fight";
    // Every clip the game plays, music included.
    static const std::vector<std::string>& AllClips();
    // "Sound/<name>".
    static std::string ClipPath(std::string_view name);

    // Creates the child players "musicBg" (looping) and "soundGo", takes the stored sound
    // setting and starts following the game's events.
    void Start() override;
    void OnDestroy() override;
    // Logs how many sounds the run let through, so that a whole run's log tells a muted game.
    void OnApplicationQuit() override;

    // Length in seconds of the music clip; 0 before start or without a clip.
    float GetMusicLength() const;
    // Music volume: 0 when `close`, else `vol`.
    void SetMusicVol(float vol, bool close);
    // Sound volume: 0 when `close`, else `vol`.
    void SetSoundVo(float vol, bool close);

    // The settings' switches and volumes (0..1); they apply at once, to the music playing too.
    void SetSoundEnabled(bool enabled);
    void SetSoundVolume(float volume);
    void SetMusicEnabled(bool enabled);
    void SetMusicVolume(float volume);
    bool SoundEnabled() const { return mSoundOn; }
    bool MusicEnabled() const { return mMusicOn; }
    float SoundVolume() const { return mSoundVolume; }
    float MusicVolume() const { return mMusicVolume; }

    // Plays the clip `name` once, unless sound is off or the same clip played less than playCD
    // seconds ago (unscaled). True when it was let through (heard if there is a device).
    bool PlaySound(const std::string& name);
    // Loops the music `name` unless it is already the music.
    void PlayMusic(const std::string& name);
    // PlaySound on the instance, when there is one (views that may run without it).
    static void Play(const char* name);
    int SoundsLetThrough() const { return mLetThrough; }

    AudioPlayer* SoundSource() const { return soundSource.Get(); }
    AudioPlayer* BgSource() const { return bgSource.Get(); }

    std::map<std::string, float> playRecord;  // last play time per sound (unscaled seconds)
    float playCD = 0.1f;                      // seconds between two plays of one sound

private:
    AudioPlayer* CreatePlayer(const char* name, bool loop);
    void ApplyVolumes();
    void Subscribe();
    void OnGameStatusChange(const GameStatusData& data);
    void OnAddHero(const LGEventAddHero&);
    void OnMergeHero(const LGEventMergeHero&);
    void OnFloorUnlock(const LGEventFloorUnlock&);
    void OnOpenWindow(const LGEventOpenWindow& e);

    Platform::Handle<AudioPlayer> soundSource;  // one-shot sounds
    Platform::Handle<AudioPlayer> bgSource;     // background music
    bool mSoundOn = true;
    bool mMusicOn = true;
    float mSoundVolume = 1.f;
    float mMusicVolume = 0.6f;
    Platform::Subscriptions mSubscriptions;  // the bus's events and the status changes
    int mLetThrough = 0;
    bool mConfigured = false;  // a setter ran: the settings, not the stored key, decide
};

}  // namespace Tandem
