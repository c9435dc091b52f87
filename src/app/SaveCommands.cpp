#include "app/SaveCommands.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "persistence/SaveTransfer.h"
#include "platform/Log.h"
#include "platform/Version.h"
#include "platform/WallClock.h"

namespace Pylon {
namespace {

constexpr std::uintmax_t kMaxImportBytes = 64u << 20;

// Lines for the player: the log reaches the console and the log file.
void Tell(const std::string& line) {
    Platform::Log::Info("{0}", line);
}

int Refuse(const std::string& line) {
    Platform::Log::Error("{0}", line);
    return 1;
}

std::string Now() {
    const int64_t s = Platform::WallClock::NowTicks() / Platform::WallClock::kTicksPerSecond;
    const auto d = Platform::WallClock::CivilFromDays(s / Platform::WallClock::kSecondsPerDay);
    const int64_t t = s % Platform::WallClock::kSecondsPerDay;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.mYear, d.mMonth, d.mDay,
                  static_cast<int>(t / 3600), static_cast<int>(t / 60 % 60),
                  static_cast<int>(t % 60));
    return buf;
}

}  // namespace

bool SaveCommands::Wanted(const CommandLine& cl) {
    return !cl.exportFile.empty() || !cl.importFile.empty() || !cl.restoreName.empty() ||
           cl.recover;
}

int SaveCommands::Run(const CommandLine& cl, Platform::KeyValueStore& store,
                      Tandem::BackupMgr& backups) {
    if (!cl.exportFile.empty()) return Export(store, cl.exportFile);
    if (!cl.importFile.empty()) return Import(store, backups, cl.importFile);
    if (!cl.restoreName.empty()) return Restore(store, backups, cl.restoreName);
    return ListBackups(backups);
}

int SaveCommands::Export(Platform::KeyValueStore& store, const std::string& file) {
    const std::string text =
        Tandem::SaveTransfer::Export(store.Items(), Platform::kAppVersion, Now());
    const std::string temp = file + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) return Refuse("Export failed: cannot write " + file);
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) return Refuse("Export failed: cannot write " + file + ": " + ec.message());
    Tell("Exported " + std::to_string(store.Count()) + " values to " + file + " (" +
         Tandem::BackupMgr::Describe(Tandem::BackupMgr::PreviewOf(store.Items())) + ")");
    return 0;
}

int SaveCommands::Import(Platform::KeyValueStore& store, Tandem::BackupMgr& backups,
                         const std::string& file) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return Refuse("Import refused: cannot read " + file + ": " + ec.message());
    if (size > kMaxImportBytes) return Refuse("Import refused: " + file + " is too large");
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    Tandem::SaveTransfer::Parsed parsed =
        Tandem::SaveTransfer::Parse(buffer.str(), Platform::kAppVersion);
    if (!parsed.mOk) {
        Refuse("Import of " + file + " refused; the save was not changed:");
        for (const std::string& line : parsed.mRefused) Refuse("  " + line);
        return 1;
    }
    std::string error;
    std::optional<Tandem::BackupInfo> kept = backups.Create(store, "import", error);
    if (!kept && store.Count() > 0) {
        return Refuse("Import refused: the current save could not be backed up first (" + error +
                      ")");
    }
    store.ReplaceAll(parsed.mItems);
    if (!store.Save()) return Refuse("Import failed: the imported values could not be saved");
    Tell("Imported " + std::to_string(parsed.mItems.size()) + " values from " + file + " (" +
         Tandem::BackupMgr::Describe(Tandem::BackupMgr::PreviewOf(parsed.mItems)) + ")" +
         (kept ? "; the previous save is kept as backup " + kept->mName : ""));
    return 0;
}

int SaveCommands::Restore(Platform::KeyValueStore& store, Tandem::BackupMgr& backups,
                          const std::string& name) {
    std::string error;
    if (!backups.Restore(store, name, error)) return Refuse("Restore refused: " + error);
    Tell("Restored backup " + name);
    return 0;
}

int SaveCommands::ListBackups(const Tandem::BackupMgr& backups) {
    const std::vector<Tandem::BackupInfo> list = backups.List();
    if (list.empty()) {
        Tell("No backups in " + backups.Folder());
        return 0;
    }
    Tell("Backups in " + backups.Folder() + ", newest first (restore one with --restore NAME):");
    for (const Tandem::BackupInfo& info : list) {
        Tell("  " + info.mName + "  " +
             (info.mHasPreview ? Tandem::BackupMgr::Describe(info.mPreview)
                               : std::string("no preview")));
    }
    return 0;
}

}  // namespace Pylon
