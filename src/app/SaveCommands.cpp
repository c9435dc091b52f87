/*
 * Runs one save command against an open store and turns the result into a process exit code.
 * Wanted decides whether there is a command at all, and Run then picks it. Export and Import hand
 * the work to SaveTransfer and pass its lines through Report, while Restore and Recover work on
 * the backup manager. Messages go through the log, except the prompt, which is printed directly to
 * the console.
 */
#include "app/SaveCommands.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "persistence/SaveTransfer.h"
#include "platform/Log.h"

namespace Pylon {
namespace {

// Lines for the player: the log reaches the console and the log file.
void Tell(const std::string& line) {
    // The line is passed as an argument, not as the format, so braces in a file name are printed
    // as they are.
    Platform::Log::Info("{0}", line);
}

// Returns the failure code so that a caller can log and return in one statement.
int Refuse(const std::string& line) {
    Platform::Log::Error("{0}", line);
    return 1;
}

// The outcome as a whole sets the level: after a failure each of its lines is logged as an error.
int Report(const Tandem::SaveTransfer::Outcome& outcome) {
    for (const std::string& line : outcome.mLines) {
        if (outcome.mOk) {
            Tell(line);
        } else {
            Refuse(line);
        }
    }
    return outcome.mOk ? 0 : 1;
}

}  // namespace

bool SaveCommands::Wanted(const CommandLine& cl) {
    // --recover in a window shows the recovery screen before the game instead.
    return !cl.exportFile.empty() || !cl.importFile.empty() || !cl.restoreName.empty() ||
           (cl.recover && cl.headless);
}

int SaveCommands::Run(const CommandLine& cl, Platform::KeyValueStore& store,
                      Tandem::BackupMgr& backups) {
    // The first match wins and the rest are ignored: export, then import, then restore. Recover is
    // the fallback, so call this only when Wanted is true.
    if (!cl.exportFile.empty()) return Export(store, cl.exportFile);
    if (!cl.importFile.empty()) return Import(store, backups, cl.importFile);
    if (!cl.restoreName.empty()) return Restore(store, backups, cl.restoreName);
    return Recover(store, backups);
}

int SaveCommands::Export(Platform::KeyValueStore& store, const std::string& file) {
    return Report(Tandem::SaveTransfer::ExportToFile(store, file));
}

int SaveCommands::Import(Platform::KeyValueStore& store, Tandem::BackupMgr& backups,
                         const std::string& file) {
    return Report(Tandem::SaveTransfer::ImportFromFile(store, backups, file));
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
    for (size_t i = 0; i < list.size(); ++i) {
        const Tandem::BackupInfo& info = list[i];
        Tell(fmt::format("  {0}  {1}", info.mName,
                         info.mHasPreview ? Tandem::BackupMgr::Describe(info.mPreview)
                                          : std::string("no preview")));
    }
    return 0;
}

int SaveCommands::Recover(Platform::KeyValueStore& store, Tandem::BackupMgr& backups) {
    ListBackups(backups);
    const std::vector<Tandem::BackupInfo> list = backups.List();
    // With input from a pipe or a script there is nobody to ask, so the listing alone counts as
    // success.
    if (list.empty() || !isatty(STDIN_FILENO)) return 0;
    // At a terminal the player picks one by its place in the list, or keeps the save.
    std::printf("Restore which backup? 1 to %zu, or Enter to keep the current save: ", list.size());
    std::fflush(stdout);
    char line[64] = {};
    if (!std::fgets(line, sizeof line, stdin)) return 0;
    // strtol gives 0 when there are no digits, so a bare Enter lands in the "kept" branch below.
    const long pick = std::strtol(line, nullptr, 10);
    // Places count from 1. With 3 backups, "2" restores list[1], while "0" and "4" keep the save.
    // Without the lower bound, 0 would index before the list.
    if (pick < 1 || static_cast<size_t>(pick) > list.size()) {
        Tell("The current save is kept");
        return 0;
    }
    return Restore(store, backups, list[static_cast<size_t>(pick) - 1].mName);
}

}  // namespace Pylon
