#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/KeyValueStore.h"

namespace Tandem {

// What a backup holds, readable from its sidecar file without loading the game.
struct BackupPreview {
    int32_t mLevel = 0;       // main level
    double mCoins = 0;        // coin balance
    int32_t mHeroes = 0;      // heroes on the floor
    double mPlaySeconds = 0;  // total play time
    std::string mDate;        // local date and time of the copy, "2027-01-01 04:24:00"
    std::string mVersion;     // the game version that wrote it
    std::string mReason;      // "start", "play", "version", "import", "restore"
};

struct BackupInfo {
    std::string mName;       // file name in the backups folder: "save-20270101-042400-start.db"
    std::string mPath;       // full path of the copy
    int64_t mDayNumber = 0;  // local day of the copy (days since 0001-01-01), for retention
    BackupPreview mPreview;
    bool mHasPreview = false;  // the sidecar was readable
};

// Rolling copies of the save in <data>/backups/: one at each start before anything is written,
// one every kPlaySeconds of play, one before a version change, and one before an import or a
// restore replaces the save. Each copy is written atomically (VACUUM INTO a temporary file,
// then a rename) next to a JSON sidecar with its preview. The kKeepRecent newest are kept,
// plus the newest of each of the last kKeepDays days; older ones are removed.
//
// The settings window lists and restores through this class (BackupMgr::OfCurrentSave()); so
// do --recover and --restore. The managers of a running game hold what they read at start and
// write it again: after a Restore or an import during a run, end the run without saving
// anything else (the next start reads the replaced save).
class BackupMgr {
public:
    static constexpr size_t kKeepRecent = 8;
    static constexpr int kKeepDays = 7;
    static constexpr double kPlaySeconds = 1800;  // play time between two periodic copies
    static constexpr const char* kFolder = "backups";

    explicit BackupMgr(const std::string& dataDir);
    // The backups of the save the game runs on (the store installed in Prefs).
    static BackupMgr OfCurrentSave();
    const std::string& Folder() const { return mFolder; }

    // The preview of a set of values (the main level, coins, heroes and play time keys).
    static BackupPreview PreviewOf(const std::vector<Platform::StoreItem>& items);
    // One line for lists: "Level 12, 3.4K coins, 5 heroes, 1h 02m played, 2027-01-01 04:24:00".
    static std::string Describe(const BackupPreview& preview);

    // Saves the store and copies it with its preview, then prunes. None (and `error`) when the
    // copy cannot be written.
    std::optional<BackupInfo> Create(Platform::KeyValueStore& store, const std::string& reason,
                                     std::string& error);
    // Every backup, newest first.
    std::vector<BackupInfo> List() const;
    // The backup of that name (as listed), or none.
    std::optional<BackupInfo> Find(const std::string& name) const;
    // Replaces the store's values with the backup's, after a backup of the current ones; the
    // store is saved. False with the reason when the backup cannot be read or the restored
    // values not saved; `replaced` (when given) tells whether the store's values were replaced
    // (a failed save is retried by the store).
    bool Restore(Platform::KeyValueStore& store, const std::string& name, std::string& error,
                 bool* replaced = nullptr);
    // Removes the copies past the retention rule.
    void Prune();
    // Call every frame with the unscaled time: a periodic copy once kPlaySeconds have passed.
    void Tick(Platform::KeyValueStore& store, double unscaledNow);

private:
    std::string NewName(const std::string& reason) const;

    std::string mFolder;         // <data>/backups
    double mLastPeriodic = 0.0;  // unscaled time of the last periodic copy (or the start)
};

}  // namespace Tandem
