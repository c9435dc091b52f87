/*
 * Holds the settings in persistent keys that Init() creates, repairs and then applies. Setters
 * follow one path: check the value, write the key, apply it here if this layer owns the effect,
 * then raise OnChange. Sound and vibration are the exception in storage, since their keys belong
 * to DataMgr and may be absent. Init() must run before the getters and setters that use this
 * class's own keys, because they dereference them without a test.
 */
#include "meta/settings/SettingsMgr.h"

#include <algorithm>
#include <cmath>

#include "economy/DataMgr.h"
#include "economy/Util.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/ui/Text.h"

namespace Tandem {
namespace {

bool IsTextSize(int32_t percent) {
    return std::find(std::begin(SettingsMgr::kTextSizes), std::end(SettingsMgr::kTextSizes),
                     percent) != std::end(SettingsMgr::kTextSizes);
}

// A range test: every number from Short to Engineering counts as known.
bool IsNotation(int32_t value) {
    return value >= static_cast<int32_t>(NumberNotation::Short) &&
           value <= static_cast<int32_t>(NumberNotation::Engineering);
}

// A stored volume out of 0..1 (or not a number) is put back to the default, with a warning.
void CheckVolume(FloatCfgKey& key, const char* name, float defaultVal) {
    const float v = key.Val();
    if (std::isfinite(v) && v >= 0.f && v <= 1.f) return;
    Platform::Log::Warning("SettingsMgr: stored {0} {1} is out of range; using {2}", name, v,
                           defaultVal);
    // Written back to the key, so the repair lasts and the warning does not return at the next
    // start.
    key.Val(defaultVal);
}

}  // namespace

void SettingsMgr::Init() {
    mKeySoundVolume = std::make_unique<FloatCfgKey>(kKeySoundVolume, 1.f);
    mKeyMusic = std::make_unique<BoolCfgKey>(kKeyMusic, true);
    mKeyMusicVolume = std::make_unique<FloatCfgKey>(kKeyMusicVolume, kDefaultMusicVolume);
    mKeyNotation = std::make_unique<IntCfgKey>(kKeyNotation, 0);
    mKeyTextSize = std::make_unique<IntCfgKey>(kKeyTextSize, 100);
    mKeyReducedMotion = std::make_unique<BoolCfgKey>(kKeyReducedMotion, false);
    mKeyFullscreen = std::make_unique<BoolCfgKey>(kKeyFullscreen, false);
    CheckVolume(*mKeySoundVolume, kKeySoundVolume, 1.f);
    CheckVolume(*mKeyMusicVolume, kKeyMusicVolume, kDefaultMusicVolume);
    if (!IsNotation(mKeyNotation->Val())) {
        Platform::Log::Warning("SettingsMgr: stored notation {0} is unknown; using short",
                               mKeyNotation->Val());
        mKeyNotation->Val(0);
    }
    if (!IsTextSize(mKeyTextSize->Val())) {
        Platform::Log::Warning("SettingsMgr: stored text size {0} is not offered; using 100",
                               mKeyTextSize->Val());
        mKeyTextSize->Val(100);
    }
    // Comes after the repairs above, so number formatting and text scale get only accepted values.
    ApplyOwn();
    // Only a stored true is applied at start; false leaves the window mode as the platform opened
    // it.
    if (Fullscreen()) Platform::Screen::SetFullscreen(true);
}

bool SettingsMgr::SoundOn() const {
    DataMgr* data = DataMgr::Instance();
    // Without the data manager or its key, sound counts as on.
    return data && data->mKeySound ? data->mKeySound->Val() : true;
}

bool SettingsMgr::VibrationOn() const {
    DataMgr* data = DataMgr::Instance();
    return data && data->mKeyVibration ? data->mKeyVibration->Val() : true;
}

void SettingsMgr::SetSound(bool on) {
    DataMgr* data = DataMgr::Instance();
    // With no key to write, nothing is saved and OnChange is not raised.
    if (!data || !data->mKeySound) return;
    data->mKeySound->Val(on);
    Changed(Setting::Sound);
}

void SettingsMgr::SetSoundVolume(float volume) {
    // std::clamp would let a NaN through, as comparisons with it are false. Infinities are refused
    // here too, not clamped, while a finite 1.3 is stored as 1.
    if (!std::isfinite(volume)) return;
    mKeySoundVolume->Val(std::clamp(volume, 0.f, 1.f));
    Changed(Setting::SoundVolume);
}

void SettingsMgr::SetMusic(bool on) {
    mKeyMusic->Val(on);
    Changed(Setting::Music);
}

void SettingsMgr::SetMusicVolume(float volume) {
    if (!std::isfinite(volume)) return;
    mKeyMusicVolume->Val(std::clamp(volume, 0.f, 1.f));
    Changed(Setting::MusicVolume);
}

void SettingsMgr::SetVibration(bool on) {
    DataMgr* data = DataMgr::Instance();
    if (!data || !data->mKeyVibration) return;
    data->mKeyVibration->Val(on);
    Changed(Setting::Vibration);
}

void SettingsMgr::SetNotation(NumberNotation notation) {
    if (!IsNotation(static_cast<int32_t>(notation))) {
        Platform::Log::Error("SettingsMgr: unknown notation {0}", static_cast<int>(notation));
        return;
    }
    mKeyNotation->Val(static_cast<int32_t>(notation));
    // Applied before the announcement, so a listener that redraws its numbers on OnChange already
    // gets the new notation.
    ApplyOwn();
    Changed(Setting::Notation);
}

void SettingsMgr::SetTextSize(int32_t percent) {
    if (!IsTextSize(percent)) {
        Platform::Log::Error("SettingsMgr: text size {0}% is not offered", percent);
        return;
    }
    mKeyTextSize->Val(percent);
    ApplyOwn();
    Changed(Setting::TextSize);
}

void SettingsMgr::SetReducedMotion(bool on) {
    mKeyReducedMotion->Val(on);
    Changed(Setting::ReducedMotion);
}

void SettingsMgr::SetFullscreen(bool on) {
    mKeyFullscreen->Val(on);
    Platform::Screen::SetFullscreen(on);
    Changed(Setting::Fullscreen);
}

int32_t SettingsMgr::NextTextSize() const {
    const auto* it = std::find(std::begin(kTextSizes), std::end(kTextSizes), TextSize());
    // 100 gives 125, 125 gives 150, and 150 wraps to 100. A size missing from the list also gives
    // 100; that test comes first, so the end iterator is never advanced.
    if (it == std::end(kTextSizes) || ++it == std::end(kTextSizes)) return kTextSizes[0];
    return *it;
}

bool SettingsMgr::ReducedMotionOn() {
    const SettingsMgr* mgr = Find();
    // The key test covers a manager that exists but has not run Init().
    return mgr && mgr->mKeyReducedMotion && mgr->ReducedMotion();
}

void SettingsMgr::Changed(Setting setting) {
    OnChange.Raise(setting);
}

void SettingsMgr::ApplyOwn() {
    Util::SetNotation(Notation());
    // Percent to factor: 125 becomes 1.25.
    Platform::Text::SetGlobalScale(static_cast<float>(TextSize()) / 100.f);
}

}  // namespace Tandem
