#pragma once

#include <cstdint>
#include <memory>

#include "core/LogicSingleton.h"
#include "economy/NumberNotation.h"
#include "persistence/BoolCfgKey.h"
#include "persistence/FloatCfgKey.h"
#include "persistence/IntCfgKey.h"
#include "persistence/Notification.h"

namespace Tandem {

// The player's settings: sound and music, vibration, how numbers are written, text size,
// reduced motion and the desktop's window mode. Every setter saves at once and announces the
// change; the manager applies what lies at its layer or below (number notation, text size,
// window mode) itself, and the views apply the rest (sound players, motion) on OnChange.
// Sound and vibration keep the status machine's keys ("Global_Sound", "Global_Vibration").
// Created by the launcher after the data manager.
class SettingsMgr : public LogicSingleton<SettingsMgr> {
public:
    enum class Setting {
        Sound,
        SoundVolume,
        Music,
        MusicVolume,
        Vibration,
        Notation,
        TextSize,
        ReducedMotion,
        Fullscreen,
    };

    static constexpr const char* kKeySoundVolume = "Settings_SoundVolume";
    static constexpr const char* kKeyMusic = "Settings_Music";
    static constexpr const char* kKeyMusicVolume = "Settings_MusicVolume";
    static constexpr const char* kKeyNotation = "Settings_Notation";
    static constexpr const char* kKeyTextSize = "Settings_TextSize";
    static constexpr const char* kKeyReducedMotion = "Settings_ReducedMotion";
    static constexpr const char* kKeyFullscreen = "Settings_Fullscreen";
    static constexpr int32_t kTextSizes[] = {100, 125, 150};  // percent, the offered sizes
    static constexpr float kDefaultMusicVolume = 0.8f;

    // Loads the keys (a stored value out of range is reported and read as the default) and
    // applies them.
    void Init() override;

    bool SoundOn() const;
    float SoundVolume() const { return mKeySoundVolume->Val(); }
    bool MusicOn() const { return mKeyMusic->Val(); }
    float MusicVolume() const { return mKeyMusicVolume->Val(); }
    bool VibrationOn() const;
    NumberNotation Notation() const { return static_cast<NumberNotation>(mKeyNotation->Val()); }
    int32_t TextSize() const { return mKeyTextSize->Val(); }  // percent: 100, 125 or 150
    bool ReducedMotion() const { return mKeyReducedMotion->Val(); }
    bool Fullscreen() const { return mKeyFullscreen->Val(); }

    void SetSound(bool on);
    void SetSoundVolume(float volume);  // clamped to 0..1; not a number is refused
    void SetMusic(bool on);
    void SetMusicVolume(float volume);  // clamped to 0..1; not a number is refused
    void SetVibration(bool on);
    void SetNotation(NumberNotation notation);  // an unknown value is refused
    void SetTextSize(int32_t percent);          // one of kTextSizes, else refused
    void SetReducedMotion(bool on);
    void SetFullscreen(bool on);  // saved everywhere; takes effect where a window can switch

    // The next text size after the current one, round the offered sizes.
    int32_t NextTextSize() const;

    // Raised after every change, with what changed.
    Notification<Setting> OnChange;

    // Reduced motion, for views that may run without the manager (tests, tools): false then.
    static bool ReducedMotionOn();

private:
    void Changed(Setting setting);
    void ApplyOwn();

    std::unique_ptr<FloatCfgKey> mKeySoundVolume;   // "Settings_SoundVolume", 0..1, default 1
    std::unique_ptr<BoolCfgKey> mKeyMusic;          // "Settings_Music", default true
    std::unique_ptr<FloatCfgKey> mKeyMusicVolume;   // "Settings_MusicVolume", 0..1, default 0.8
    std::unique_ptr<IntCfgKey> mKeyNotation;        // "Settings_Notation", NumberNotation, 0
    std::unique_ptr<IntCfgKey> mKeyTextSize;        // "Settings_TextSize", percent, 100
    std::unique_ptr<BoolCfgKey> mKeyReducedMotion;  // "Settings_ReducedMotion", default false
    std::unique_ptr<BoolCfgKey> mKeyFullscreen;     // "Settings_Fullscreen", default false
};

}  // namespace Tandem
