/*
 * Counts one-shots and logs their clip names; volume and pitch play no part.
 */
#include "platform/AudioSource.h"

#include "platform/Log.h"

namespace Platform {

void AudioSource::PlayOneShot(const std::string& clip) {
    ++mPlayCount;
    Log::Info("AudioSource PlayOneShot {0}", clip);
}

}  // namespace Platform
