#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace Pylon {

// The parsed command line. Stable: players, tests and tools rely on it (see README).
struct CommandLine {
    bool headless = false;           // no window; fixed frame time
    std::optional<int64_t> frames;   // stop after this many frames
    std::optional<double> seconds;   // stop after this much unscaled time
    float dt = 1.f / 60.f;           // frame time of a headless run
    std::string dataDir;             // save, log and analytics; default per XDG
    std::string assetsDir;           // assets root; default next to the binary
    std::optional<uint32_t> seed;    // replaces the fixed start-up seed
    std::string script;              // timed input script
    bool autoplay = false;           // a simple built-in player
    std::string ads = "ready";       // "ready" or "unavailable"
    std::string screenshot;          // PNG written at --at-frame (or the last frame)
    std::optional<int64_t> atFrame;  // frame of the screenshot
    Platform::LogLevel logLevel = Platform::LogLevel::Info;
    bool dev = false;                   // the debug menu as on-screen buttons
    std::vector<std::string> features;  // extra feature flags turned on at start
    std::string stats;                  // CSV file of one row per fight
    std::string policy = "default";     // the autoplayer's policy (AutoPlayPolicyNames)
    std::optional<double> clockStart;   // wall clock at start, seconds since 0001-01-01
    std::string record;                 // recording of every input the run takes
    std::string replay;                 // recording a headless run plays again
    std::string report;                 // folder of bug-report archives
    bool version = false;
    bool help = false;
    // The window's shape at start (--window, --fullscreen).
    int windowWidth = 540;  // --window WxH, in screen units
    int windowHeight = 960;
    bool fullscreen = false;       // --fullscreen: the desktop's size
    bool windowSizeGiven = false;  // --window was given

    // Save commands (one at a time): each runs on the data folder's save and exits.
    std::string exportFile;   // --export FILE: the save as one JSON document
    std::string importFile;   // --import FILE: replaces the save after every check passed
    std::string restoreName;  // --restore NAME: replaces the save by that backup
    bool recover = false;     // --recover: the backups with their previews, to pick one

    // Parses argv; on a bad value returns none and sets `error` to a one-line message.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args,
                                            std::string& error);
    static std::string Usage();
    // $XDG_DATA_HOME/pylon, else ~/.local/share/pylon.
    static std::string DefaultDataDir();
};

}  // namespace Pylon
