/*
 * Carries a run's settings and save into a recording and back, and packs a bug report.
 * RecordedArgs turns settings into arguments, and ReplayCommandLine parses them again and overlays
 * the values that belong to the replaying side. ReadSave takes the save's bytes as they stand, and
 * PlantSave writes such bytes into a folder that has no save yet. WriteReport gathers the files of
 * a finished data folder into one archive. The class keeps no state, so results depend on the
 * arguments and the files on disk.
 */
#include "app/RunRecording.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Version.h"
#include "platform/WallClock.h"
#include "platform/replay/TarArchive.h"

namespace Pylon {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSaveFile = "save.db";

// A file that cannot be opened reads as "", so a report is still written when the log is absent,
// with an empty entry in its place.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

std::vector<std::string> RunRecording::RecordedArgs(const CommandLine& cl) {
    std::vector<std::string> args;
    // An unset seed adds nothing, which leaves the replayed command line without one too.
    if (cl.seed) args.insert(args.end(), {"--seed", std::to_string(*cl.seed)});
    for (const std::string& f : cl.features) args.insert(args.end(), {"--features", f});
    args.insert(args.end(), {"--ads", cl.ads});
    // The policy matters only to the built-in player, so it is recorded only with it: autoplay
    // with "videos" gives --autoplay --policy videos.
    if (cl.autoplay) args.insert(args.end(), {"--autoplay", "--policy", cl.policy});
    if (cl.dev) args.push_back("--dev");
    return args;
}

std::optional<CommandLine> RunRecording::ReplayCommandLine(const CommandLine& given,
                                                           const Platform::Recording& recording,
                                                           std::string& error) {
    std::optional<CommandLine> cl = CommandLine::Parse(recording.args, error);
    if (!cl) return std::nullopt;
    cl->headless = true;
    // One recorded frame is one replayed frame: a recording of 600 frames ends the run after 600.
    cl->frames = static_cast<int64_t>(recording.frames.size());
    cl->clockStart = recording.clockStart;
    cl->dataDir = given.dataDir;
    cl->assetsDir = given.assetsDir;
    cl->logLevel = given.logLevel;
    cl->stats = given.stats;
    cl->replay = given.replay;
    cl->report = given.report;
    return cl;
}

// An explicit path wins, even in a replay. Otherwise a replay gets "", as does a plain run with
// neither dev mode nor a report folder.
std::string RunRecording::RecordPath(const CommandLine& cl, const std::string& dataDir) {
    if (!cl.record.empty()) return cl.record;
    if (cl.replay.empty() && (cl.dev || !cl.report.empty())) return dataDir + "/" + kDefaultFile;
    return {};
}

std::string RunRecording::ReadSave(const std::string& dataDir) {
    const std::string path = dataDir + "/" + kSaveFile;
    std::error_code ec;
    return fs::exists(path, ec) ? ReadAll(path) : std::string();
}

bool RunRecording::PlantSave(const std::string& dataDir, const std::string& bytes,
                             std::string& error) {
    const std::string path = dataDir + "/" + kSaveFile;
    std::error_code ec;
    // Tested before the bytes are looked at: an existing save refuses the replay even when the
    // recording has none to plant.
    if (fs::exists(path, ec)) {
        error = "a replay needs a data folder without a save; \"" + path + "\" exists";
        return false;
    }
    // No bytes means the recorded run began without a save, so no file is made.
    if (bytes.empty()) return true;
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::string RunRecording::WriteReport(const std::string& dir, const std::string& recordingPath,
                                      const std::string& dataDir, std::string& error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    using Platform::WallClock;
    std::string path = dir + WallClock::Format(WallClock::DeviceTicks(),
                                               "/pylon-report-{:04}{:02}{:02}-{:02}{:02}{:02}.tar");
    std::vector<Platform::TarArchive::Entry> entries = {
        {"version.txt", fmt::format("pylon {}\nreplay: pylon --headless --replay recording.txt "
                                    "--data-dir EMPTY-FOLDER\n",
                                    Platform::kAppVersion)},
        {"pylon.log", ReadAll(dataDir + "/pylon.log")},
        {kSaveFile, ReadSave(dataDir)},
    };
    // Stored under the default name whatever the file was called on disk, because the replay
    // command in version.txt names recording.txt.
    if (!recordingPath.empty()) entries.push_back({kDefaultFile, ReadAll(recordingPath)});
    if (!Platform::TarArchive::Write(path, entries, error)) return {};
    return path;
}

}  // namespace Pylon
