#pragma once

#include <string>

#include "app/CommandLine.h"
#include "persistence/BackupMgr.h"
#include "platform/KeyValueStore.h"

namespace Pylon {

// The command line's save commands, run on the open store instead of a game. Each prints what
// it did (or what it refused and why) and returns the process exit code: 0 done, 1 refused or
// failed.
class SaveCommands {
public:
    // True when the command line asks for one of them (--recover only in a headless run: a
    // window shows the recovery screen).
    static bool Wanted(const CommandLine& cl);
    static int Run(const CommandLine& cl, Platform::KeyValueStore& store,
                   Tandem::BackupMgr& backups);

    static int Export(Platform::KeyValueStore& store, const std::string& file);
    static int Import(Platform::KeyValueStore& store, Tandem::BackupMgr& backups,
                      const std::string& file);
    static int Restore(Platform::KeyValueStore& store, Tandem::BackupMgr& backups,
                       const std::string& name);
    static int ListBackups(const Tandem::BackupMgr& backups);
    // The list; at a terminal, then the choice of one to restore (or none).
    static int Recover(Platform::KeyValueStore& store, Tandem::BackupMgr& backups);
};

}  // namespace Pylon
