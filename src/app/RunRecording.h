#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/replay/Recording.h"

namespace Pylon {

// What the command line and the data folder have to do with recordings and bug reports.
class RunRecording {
public:
    static constexpr const char* kDefaultFile = "recording.txt";  // in the data folder

    // The run's own settings to keep in a recording: the ones that change how it plays.
    static std::vector<std::string> RecordedArgs(const CommandLine& cl);
    // The command line of a replay: the recorded settings, run headless for the recorded
    // frames, with the folders, log level and statistics of `given`. None with `error` set
    // when the recorded settings do not parse.
    static std::optional<CommandLine> ReplayCommandLine(const CommandLine& given,
                                                        const Platform::Recording& recording,
                                                        std::string& error);
    // Where the run records: --record, else the data folder's file in a run that may report.
    static std::string RecordPath(const CommandLine& cl, const std::string& dataDir);

    // The save a run starts from, as bytes ("" when there is none).
    static std::string ReadSave(const std::string& dataDir);
    // Puts the recording's save into an empty data folder; false with `error` when the folder
    // already has a save (a replay never writes over one).
    static bool PlantSave(const std::string& dataDir, const std::string& bytes, std::string& error);

    // Writes DIR/pylon-report-<local time>.tar with the recording, the log, the save and the
    // version. Returns its path, or "" with `error` set.
    static std::string WriteReport(const std::string& dir, const std::string& recordingPath,
                                   const std::string& dataDir, std::string& error);
};

}  // namespace Pylon
