#pragma once

#include <map>
#include <string>

namespace Platform {

// The sound output, over SDL2_mixer: short clips on mixing channels and one looping music
// track, loaded from WAV files under the assets root by resource path ("Sound/hit"). A run
// without a device (headless, no audio driver, a device that will not open) stays silent and
// says so once in the log; every call then does nothing. Main thread only.
class AudioDevice {
public:
    static AudioDevice& Get();

    // Opens the device unless `silent` (a headless run). True when sound will be heard.
    bool Open(bool silent);
    void Close();
    bool IsOpen() const { return mOpen; }

    // Plays the clip at `path` once at `volume` (0..1); false when it cannot be played.
    bool PlayClip(const std::string& path, float volume);
    // Loops the music at `path` from its start (replacing any other); false when it cannot.
    bool PlayMusic(const std::string& path);
    void StopMusic();
    void SetMusicVolume(float volume);
    const std::string& CurrentMusic() const { return mMusicPath; }

    // Whether the file of `path` exists and decodes as a sound (works without a device).
    static bool Decodes(const std::string& path, std::string* error = nullptr);
    // Seconds of the sound at `path`; 0 when it cannot be read.
    static float Seconds(const std::string& path);
    // The WAV file of a resource path, under the assets root.
    static std::string FileOf(const std::string& path);

    int ClipsPlayed() const { return mClipsPlayed; }
    int ErrorCount() const { return mErrors; }

private:
    AudioDevice() = default;
    void* Chunk(const std::string& path);
    void Fail(const std::string& what);

    bool mOpen = false;
    bool mTold = false;                    // the silent line was logged
    std::map<std::string, void*> mChunks;  // path -> Mix_Chunk (null: failed once)
    void* mMusic = nullptr;                // Mix_Music
    std::string mMusicPath;
    float mMusicVolume = 1.f;
    int mClipsPlayed = 0;
    int mErrors = 0;
};

}  // namespace Platform
