#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

// How opening the save went. Only Opened and Recovered leave a usable store.
enum class StoreOpenStatus {
    Opened,     // the existing save was read, or a new one was created
    Recovered,  // the old file was unusable: it was kept aside and a fresh save started
    Locked,     // another running instance holds the data folder; nothing was opened
    Failed,     // the folder or the file could not be used; nothing was opened
};

struct StoreOpenResult {
    StoreOpenStatus mStatus = StoreOpenStatus::Failed;  // what happened
    std::string mMessage;                               // one line for the log or an exit message
    std::string mSetAsidePath;                          // where an unusable file went (Recovered)

    bool Ok() const {
        return mStatus == StoreOpenStatus::Opened || mStatus == StoreOpenStatus::Recovered;
    }
};

// One stored value with its key, as copies (backups, export and import) carry it.
struct StoreItem {
    enum class Kind : uint8_t { Int = 0, Float = 1, String = 2 };
    std::string mKey;
    Kind mKind = Kind::Int;  // which of the value fields holds the value
    int32_t mInt = 0;
    float mFloat = 0.f;
    std::string mString;
};

// The key-value settings store: int32, float and string values by key, kept in an SQLite
// file "save.db" in the data folder.
//
// The in-memory map is the truth during a run: a set is visible at once and only marks the
// key dirty; Save() writes the dirty keys and the deletions in one transaction. The app loop
// calls Tick() every frame, which saves about once a second, and Save() (or Close()) at every
// orderly exit, so a crash loses at most the last second.
//
// A store that was never opened keeps its values in memory only (tests, tools).
// A file that is not a readable store is never written: it is renamed aside with a time
// stamp, the reason is logged as an error, and a fresh save starts.
// One process at a time: the data folder is locked while a store is open in it.
// Main thread only.
class KeyValueStore {
public:
    static constexpr const char* kFileName = "save.db";
    static constexpr const char* kLockFileName = "save.db.lock";
    static constexpr int kSchemaVersion = 1;               // bump with a step in the migration code
    static constexpr int32_t kApplicationId = 0x50594C4E;  // "PYLN" in the file header
    static constexpr double kAutoSaveSeconds = 1.0;        // Tick's save period

    KeyValueStore();
    ~KeyValueStore();  // Close()
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Opens (creating if needed) dataDir/save.db and loads it. Anything set before is dropped.
    StoreOpenResult Open(const std::string& dataDir);
    // Saves what is pending, closes the file and releases the folder. The values stay readable
    // in memory. Safe to call when not open.
    void Close();
    bool IsOpen() const { return mDb != nullptr || mUnwritable; }
    const std::string& FilePath() const { return mPath; }

    // A read of a key that holds another kind of value gives the default (with a warning).
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int32_t value);  // no allocation for a known key
    void SetFloat(std::string_view key, float value);  // no allocation for a known key
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    size_t Count() const { return mEntries.size(); }

    // Writes the pending changes in one transaction. On failure they stay pending (and are
    // retried by the next save); a file found corrupt while writing is set aside and the whole
    // map is written to a fresh one. True when nothing is left pending.
    bool Save();

    // Every value, sorted by key.
    std::vector<StoreItem> Items() const;
    // Replaces every value by `items` (pending until the next save, like any set).
    void ReplaceAll(const std::vector<StoreItem>& items);
    // Writes a consistent copy of what is on disk (save first for the latest values) to
    // `path`, atomically (VACUUM INTO a temporary file, then a rename).
    bool CopyTo(const std::string& path, std::string& error);
    // Reads the values of a store file without changing it (backups): false with the reason
    // when it is not a readable save of this game.
    static bool ReadFileItems(const std::string& path, std::vector<StoreItem>& items,
                              std::string& error);

    // Call every frame with the unscaled time since start; saves once kAutoSaveSeconds have
    // passed since the last periodic save.
    void Tick(double unscaledNow);
    bool HasPendingWrites() const { return mDirtyCount > 0 || mDeleteAll || !mDeleted.empty(); }
    // Keys changed or deleted and not yet on disk.
    size_t PendingCount() const { return mDirtyCount + mDeleted.size() + (mDeleteAll ? 1 : 0); }
    // True while saves fail (a full disk, a lost file); they are retried on every Tick.
    bool SaveFailing() const { return mSaveFailing || mUnwritable; }
    // Unscaled seconds (as passed to Tick) of the last save that left nothing pending.
    double LastGoodSaveTime() const { return mLastGoodSave; }

    // Told when saving starts failing (failing = true, with the reason) and when it works
    // again (false). The app shows it to the player; the store has already logged it.
    using TroubleListener = std::function<void(bool failing, const std::string& reason)>;
    void SetTroubleListener(TroubleListener listener) { mTrouble = std::move(listener); }

    // Told after every write to the file: true when it succeeded, false with the reason when
    // it failed. A memory-only store and a save with nothing pending write nothing and tell
    // nothing. One listener per store (the Prefs facade fans it out); empty to remove.
    using WriteListener = std::function<void(bool ok, const std::string& error)>;
    void SetWriteListener(WriteListener listener) { mWriteListener = std::move(listener); }
    // Makes every write fail as a full or read-only disk would, while set (tests: file
    // permissions do not stop a process running as root). The changes stay pending.
    void SetWriteFault(bool failing) { mWriteFault = failing; }

private:
    enum class Kind : uint8_t { Int = 0, Float = 1, String = 2 };

    struct Entry {
        Kind mKind = Kind::Int;  // which of the value fields holds the value
        bool mDirty = false;     // changed since the last save
        int32_t mInt = 0;        // Kind::Int
        float mFloat = 0.f;      // Kind::Float
        std::string mString;     // Kind::String
    };

    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using EntryMap = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;
    using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

    // Why a file cannot be used; an empty tag means it can.
    struct Problem {
        std::string mTag;     // "corrupt", "foreign", "newer": part of the set-aside name;
                              // "unavailable" with mFatal
        std::string mReason;  // for the log
        bool mFatal = false;  // the file may be fine but cannot be used now (permissions,
                              // disk): leave it in place and fail
        explicit operator bool() const { return !mTag.empty(); }
    };

    const Entry* Find(std::string_view key, Kind kind) const;
    Entry& Prepare(std::string_view key, Kind kind);
    void MarkDirty(Entry& entry);
    void MarkAllDirty();
    void ClearPending();

    StoreOpenResult Fail(const std::string& message);
    StoreOpenResult StartFresh(const Problem& problem);
    Problem DbProblem(const std::string& what) const;
    Problem CheckHeader() const;
    Problem OpenDatabase();
    Problem InspectSchema(bool& isEmpty);
    Problem Initialize();
    Problem Migrate(int64_t fromVersion);
    Problem LoadRows();
    bool PrepareStatements(std::string& error);
    static bool DecodeRow(sqlite3_stmt* stmt, std::string& key, Entry& entry);
    bool SetAside(const Problem& problem, std::string& asidePath, std::string& error);
    void CloseDatabase(bool checkpoint);

    bool WriteTransaction(std::string& error, int& code);
    bool WriteChanges(std::string& error, int& code);
    // Steps a prepared statement once and resets it; false (with the database's message and
    // code) unless it ran to its end.
    bool Run(sqlite3_stmt* stmt, std::string& error, int& code);
    bool RecoverWhileSaving(const std::string& reason);
    bool ReplaceLostFile(const std::string& what);
    bool WriteFresh(const Problem& problem, const std::string& logLine);
    void RememberIdentity();
    std::string IdentityChange() const;
    void SetFailing(bool failing, const std::string& reason);
    void TellWrite(bool ok, const std::string& error);

    EntryMap mEntries;           // the truth during a run
    KeySet mDeleted;             // keys deleted since the last save
    bool mDeleteAll = false;     // DeleteAll since the last save
    size_t mDirtyCount = 0;      // entries with mDirty set
    bool mSaveFailing = false;   // the last save failed (logged once per failure streak)
    bool mRecovering = false;    // inside RecoverWhileSaving
    bool mUnwritable = false;    // was open but the file was lost: saves fail, nothing is dropped
    bool mTickStarted = false;   // Tick has seen a first time
    double mLastAutoSave = 0.0;  // unscaled time of the last periodic save

    double mLastNow = 0.0;       // the latest time Tick saw
    double mLastGoodSave = 0.0;  // Tick time of the last save that left nothing pending
    TroubleListener mTrouble;    // told when saving starts or stops failing

    // The identity of the file the store writes: a file deleted or replaced under a running
    // game is noticed by the next save, which writes a new complete store.
    uint64_t mFileDevice = 0;
    uint64_t mFileInode = 0;
    bool mHaveIdentity = false;

    std::string mPath;                     // dataDir/save.db once opened
    sqlite3* mDb = nullptr;                // the open file; none for a memory-only store
    sqlite3_stmt* mUpsert = nullptr;       // writes one key
    sqlite3_stmt* mDelete = nullptr;       // deletes one key
    sqlite3_stmt* mDeleteEvery = nullptr;  // deletes every key
    sqlite3_stmt* mBegin = nullptr;        // starts a save's transaction
    sqlite3_stmt* mCommit = nullptr;       // ends it
    sqlite3_stmt* mRollback = nullptr;     // drops a failed one
    int mLockFd = -1;                      // flock'ed lock file in the data folder
    WriteListener mWriteListener;          // told the result of every write
    bool mWriteFault = false;              // SetWriteFault: writes fail
};

}  // namespace Platform
