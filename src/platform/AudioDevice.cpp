/*
 * Plays short clips and one looping music track through SDL2_mixer, and reads WAV files for checks
 * and lengths without the mixer. Open must succeed first; until then the play calls return false.
 * Clips are decoded on first use and cached until Close, while music is loaded anew by each
 * PlayMusic. Load failures go through Fail, which logs and counts them for the totals that Close
 * reports.
 */
#include "platform/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace Platform {
namespace {

// Rounds to the nearest step of the mixer's 0..128 scale: 0.7 gives 89.6, so 90.
int MixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

AudioDevice& AudioDevice::Get() {
    static AudioDevice device;
    return device;
}

bool AudioDevice::Open(bool silent) {
    if (mOpen) return true;
    if (silent) {
        if (!mTold) Log::Info("Audio: headless run; sound and music are off");
        mTold = true;
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
        // Only the message is limited to once; a later call tries the device again.
        if (!mTold)
            Log::Info("Audio: no audio device ({0}); sound and music are off", SDL_GetError());
        mTold = true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(16);
    mOpen = true;
    Log::Info("Audio: sound on ({0})",
              SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
    return true;
}

void AudioDevice::Close() {
    if (!mOpen) return;
    Log::Info("Audio: {0} clips played, {1} errors", mClipsPlayed, mErrors);
    // Chunks and music are freed while the mixer is still open, so all of this comes before
    // Mix_CloseAudio.
    Mix_HaltChannel(-1);
    StopMusic();
    for (auto& [path, chunk] : mChunks) {
        if (chunk) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
    }
    mChunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mOpen = false;
}

std::string AudioDevice::FileOf(const std::string& path) {
    if (Resources::HasRoot() && Resources::IsValidPath(path)) {
        if (auto file = Resources::Resolve(path, ".wav")) return file->string();
    }
    return path + ".wav";
}

bool AudioDevice::Decodes(const std::string& path, std::string* error) {
    SDL_RWops* rw = SDL_RWFromFile(FileOf(path).c_str(), "rb");
    if (!rw) {
        if (error) *error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close rw, even when loading fails, so it must not be closed again here. A
    // file without sample data counts as a failure.
    const bool ok = SDL_LoadWAV_RW(rw, 1, &spec, &data, &length) != nullptr && length > 0;
    if (!ok && error) *error = SDL_GetError();
    if (data) SDL_FreeWAV(data);
    return ok;
}

float AudioDevice::Seconds(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(FileOf(path).c_str(), &spec, &data, &length)) return 0.f;
    SDL_FreeWAV(data);
    // Bytes of one sample across all channels: 16-bit stereo gives 16 / 8 * 2 = 4, so 176400 bytes
    // at 44100 Hz last 1 second.
    const int frame = SDL_AUDIO_BITSIZE(spec.format) / 8 * std::max<int>(spec.channels, 1);
    return spec.freq > 0 && frame > 0 ? static_cast<float>(length / static_cast<Uint32>(frame)) /
                                            static_cast<float>(spec.freq)
                                      : 0.f;
}

void AudioDevice::Fail(const std::string& what) {
    ++mErrors;
    Log::Error("Audio: {0}: {1}", what, Mix_GetError());
}

void* AudioDevice::Chunk(const std::string& path) {
    auto it = mChunks.find(path);
    if (it != mChunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(FileOf(path).c_str());
    if (!chunk) Fail("cannot load " + path);
    mChunks[path] = chunk;  // a failure is remembered and not reported again
    return chunk;
}

bool AudioDevice::PlayClip(const std::string& path, float volume) {
    if (!mOpen || volume <= 0.f) return false;
    auto* chunk = static_cast<Mix_Chunk*>(Chunk(path));
    if (!chunk) return false;
    // The volume belongs to the cached chunk, not to the channel, so it also applies to plays of
    // this clip that are still sounding.
    Mix_VolumeChunk(chunk, MixVolume(volume));
    if (Mix_PlayChannel(-1, chunk, 0) < 0) return false;  // every channel busy: skipped
    ++mClipsPlayed;
    return true;
}

bool AudioDevice::PlayMusic(const std::string& path) {
    if (!mOpen) return false;
    // The old track is freed before the new one loads, so a failed load leaves silence, not the
    // previous music.
    StopMusic();
    Mix_Music* music = Mix_LoadMUS(FileOf(path).c_str());
    if (!music) {
        Fail("cannot load music " + path);
        return false;
    }
    mMusic = music;
    mMusicPath = path;
    Mix_VolumeMusic(MixVolume(mMusicVolume));
    if (Mix_PlayMusic(music, -1) != 0) {
        Fail("cannot play music " + path);
        return false;
    }
    return true;
}

void AudioDevice::StopMusic() {
    if (!mMusic) return;
    Mix_HaltMusic();
    Mix_FreeMusic(static_cast<Mix_Music*>(mMusic));
    mMusic = nullptr;
    mMusicPath.clear();
}

void AudioDevice::SetMusicVolume(float volume) {
    // Kept even while the device is closed, so that a later PlayMusic applies it.
    mMusicVolume = std::clamp(volume, 0.f, 1.f);
    if (mOpen) Mix_VolumeMusic(MixVolume(mMusicVolume));
}

}  // namespace Platform
