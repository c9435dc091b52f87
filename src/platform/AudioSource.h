#pragma once

#include <string>

#include "platform/Component.h"

namespace Platform {

// A sound emitter on a scene object. There is no audio device off a phone, so playing is
// logged; volume and pitch are kept so that fades and pitch bends can be observed.
class AudioSource : public Component {
public:
    float Volume() const { return mVolume; }
    void SetVolume(float volume) { mVolume = volume; }
    float Pitch() const { return mPitch; }
    void SetPitch(float pitch) { mPitch = pitch; }
    const std::string& Clip() const { return mClip; }
    void SetClip(std::string clip) { mClip = std::move(clip); }

    // Plays `clip` once over whatever else plays (logs "AudioSource PlayOneShot {clip}").
    void PlayOneShot(const std::string& clip);
    int PlayCount() const { return mPlayCount; }  // one-shots played so far

private:
    float mVolume = 1.f;  // 0..1
    float mPitch = 1.f;   // playback speed factor
    std::string mClip;    // default clip name
    int mPlayCount = 0;
};

}  // namespace Platform
