/*
 * Keeps typed values by key in memory and carries the changes to an SQLite file in a locked data
 * folder. Getters and setters work on the map alone; setting and deleting leave marks (dirty
 * entries, mDeleted, mDeleteAll) that Save turns into one transaction and clears after the commit.
 * Open takes the lock, checks the file and loads its rows; an unusable file is moved aside, or
 * left in place when the medium is at fault. Tick saves at intervals and Close saves once more.
 * Because memory holds the values, a file lost or damaged during the run is rebuilt from the map.
 */
#include "platform/KeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/Log.h"

namespace Platform {
namespace fs = std::filesystem;

namespace {

// SQLite names these files by appending the suffix to the database path, so mPath + suffix finds
// them. They must move together with the database they belong to.
constexpr const char* kSidecars[] = {"-wal", "-shm", "-journal"};
constexpr size_t kHeaderSize = 100;

// The numbers are those of Kind and of the kind column in the file. A new kind needs a case here
// as well as in DecodeRow, WriteChanges and ReplaceAll.
const char* KindName(int kind) {
    switch (kind) {
        case 0:
            return "int";
        case 1:
            return "float";
        case 2:
            return "string";
    }
    return "unknown";
}

// Keys are outside input: show them printable and short in log lines.
std::string Printable(std::string_view key) {
    std::string out;
    for (char c : key.substr(0, 80)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
    if (key.size() > 80) out += "...";
    return out;
}

// SQLite stores its header numbers with the highest byte first: 00 00 01 02 gives 1 * 256 + 2 =
// 258. The bytes are widened to uint32_t before the shift so that a first byte of 0x80 or more
// does not shift into the sign of an int.
uint32_t ReadBigEndian(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

// Looks at the path itself without following a symbolic link, so a link whose target is gone still
// counts as present. An error other than "not found" yields false.
bool PathExists(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

// sqlite3_open_v2 leaves a null handle when it cannot allocate one, hence the fixed text. The
// message belongs to the latest call on the handle, so it must be read before another call
// replaces it.
std::string DbError(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

// Runs one or more statements separated by semicolons and stops at the first that fails. The
// message is allocated by SQLite and must be freed with sqlite3_free, which accepts null.
bool Exec(sqlite3* db, const char* sql, std::string& error, int* code = nullptr) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (code) *code = rc;
    if (rc == SQLITE_OK) return true;
    error = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return false;
}

// Runs a statement whose first row's first column is an integer.
bool QueryInt(sqlite3* db, const char* sql, int64_t& out, std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    bool ok = false;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        out = sqlite3_column_int64(stmt, 0);
        ok = true;
    } else {
        // A query that yields no row ends here too, so `out` is set only when the result is true.
        error = DbError(db);
    }
    sqlite3_finalize(stmt);
    return ok;
}

// Collects the text of the first column of every row, or fails with the database's message.
bool QueryTexts(sqlite3* db, const char* sql, std::vector<std::string>& out, std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        error = DbError(db);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        // sqlite3_column_text gives null for an SQL NULL, which a std::string cannot be built
        // from; such a row is kept as an empty text so that the row count stays right.
        out.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    // The message is taken before the finalize. Rows read before the error stay in `out`, so
    // callers must look at the result first.
    if (rc != SQLITE_DONE) error = DbError(db);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

// SQLite puts detail into the higher bits of an extended code and the primary code into the low
// byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is 11, SQLITE_CORRUPT.
bool IsCorruption(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The folder lock: an flock on a file that also names the holder's process id.
int AcquireLock(const std::string& path, std::string& message, bool& busy) {
    busy = false;
    // The file is opened without O_TRUNC, as truncating here would wipe the process id of an
    // instance that holds the lock. O_CLOEXEC keeps the descriptor out of programs started by this
    // process; a copy there would hold the flock after this process ends.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        message = "Cannot create the lock file " + path + ": " + std::strerror(errno);
        return -1;
    }
    // LOCK_NB makes the call return at once instead of waiting for the other holder. Only
    // EWOULDBLOCK means that someone has the lock; after other errors the function goes on with
    // the open descriptor but without a lock.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            busy = true;
            char holder[32] = {};
            // Reads at most 31 bytes, so the zeroed buffer keeps a terminator. The text is only
            // for the message: whether the folder is taken is decided by the flock, not by this
            // content.
            ssize_t n = ::pread(fd, holder, sizeof holder - 1, 0);
            std::string pid = n > 0 ? std::string(holder, static_cast<size_t>(n)) : "unknown";
            while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
            message = "Another instance is already running on the data folder " +
                      fs::path(path).parent_path().string() + " (process " + pid +
                      "); close it first";
            ::close(fd);
            return -1;
        }
        Log::Warning("Cannot lock {0} ({1}); a second instance would not be noticed", path,
                     std::strerror(errno));
    }
    std::string pid = std::to_string(::getpid()) + "\n";
    // The old content is cut off first, otherwise a shorter id would keep the tail of a longer
    // one: "42\n" written over "12345\n" would leave "42\n45\n". A failure costs only the id in
    // the other instance's message, so it is just logged.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        Log::Warning("Cannot write the process id into {0}", path);
    }
    return fd;
}

void ReleaseLock(int& fd) {
    if (fd < 0) return;
    ::flock(fd, LOCK_UN);
    ::close(fd);
    // The caller's descriptor is set to -1 so that a second call returns at once and cannot close
    // a number that has since been given to another file. The lock file itself stays in the
    // folder.
    fd = -1;
}

}  // namespace

KeyValueStore::KeyValueStore() = default;

KeyValueStore::~KeyValueStore() {
    Close();
}

// ---- values ----

const KeyValueStore::Entry* KeyValueStore::Find(std::string_view key, Kind kind) const {
    auto it = mEntries.find(key);
    // A missing key is normal and gives null silently, while a key of another kind gives null with
    // a warning. Values are not converted between kinds.
    if (it == mEntries.end()) return nullptr;
    if (it->second.mKind != kind) {
        Log::Warning("Stored key {0} holds a {1} value, not a {2}; the default is used",
                     Printable(key), KindName(static_cast<int>(it->second.mKind)),
                     KindName(static_cast<int>(kind)));
        return nullptr;
    }
    return &it->second;
}

// The common first half of the setters: finds or creates the entry, gives it the new kind and
// marks it for the next save. The caller stores the value right after. Setting a key replaces its
// former kind, and it marks the entry even when the value is the same as before.
KeyValueStore::Entry& KeyValueStore::Prepare(std::string_view key, Kind kind) {
    auto it = mEntries.find(key);
    if (it == mEntries.end()) {
        // A key that was deleted and is now set again needs no delete, since the upsert replaces
        // its row. This keeps mDeleted and mEntries without a common key.
        if (!mDeleted.empty()) {
            auto deleted = mDeleted.find(key);
            if (deleted != mDeleted.end()) mDeleted.erase(deleted);
        }
        it = mEntries.try_emplace(std::string(key)).first;
    }
    Entry& entry = it->second;
    entry.mKind = kind;
    MarkDirty(entry);
    return entry;
}

void KeyValueStore::MarkDirty(Entry& entry) {
    // Returning early for a dirty entry keeps mDirtyCount equal to the number of dirty entries:
    // setting one key three times between saves counts as 1.
    if (entry.mDirty) return;
    entry.mDirty = true;
    ++mDirtyCount;
}

void KeyValueStore::MarkAllDirty() {
    for (auto& pair : mEntries) pair.second.mDirty = true;
    mDirtyCount = mEntries.size();
}

void KeyValueStore::ClearPending() {
    // The walk over the map is skipped when nothing is dirty, which works only as long as
    // mDirtyCount is exact. Call this once the changes are committed or when they are to be
    // dropped.
    if (mDirtyCount > 0) {
        for (auto& pair : mEntries) pair.second.mDirty = false;
    }
    mDirtyCount = 0;
    mDeleted.clear();
    mDeleteAll = false;
}

int32_t KeyValueStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const Entry* entry = Find(key, Kind::Int);
    return entry ? entry->mInt : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const Entry* entry = Find(key, Kind::Float);
    return entry ? entry->mFloat : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Entry* entry = Find(key, Kind::String);
    return entry ? entry->mString : std::string(defaultValue);
}

void KeyValueStore::SetInt(std::string_view key, int32_t value) {
    Prepare(key, Kind::Int).mInt = value;
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    Prepare(key, Kind::Float).mFloat = value;
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Prepare(key, Kind::String).mString.assign(value);
}

// Ignores the kind, so a key stored as a string is reported here while GetInt on it still returns
// the default.
bool KeyValueStore::HasKey(std::string_view key) const {
    return mEntries.find(key) != mEntries.end();
}

void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = mEntries.find(key);
    if (it == mEntries.end()) return;
    // The entry leaves the map with its dirty mark, so the count has to go down with it; otherwise
    // changes would seem pending that WriteChanges cannot find.
    if (it->second.mDirty) --mDirtyCount;
    mEntries.erase(it);
    // With mDeleteAll set the next save empties the table anyway. Otherwise the key is noted even
    // if it was never saved, and deleting a row that does not exist is no error in SQL.
    if (!mDeleteAll) mDeleted.emplace(key);
}

void KeyValueStore::DeleteAll() {
    mEntries.clear();
    mDeleted.clear();
    mDirtyCount = 0;
    // Only marks the table for emptying; the rows go at the next save. Values set after this call
    // survive, because WriteChanges empties the table before it inserts.
    mDeleteAll = true;
}

// ---- opening ----

StoreOpenResult KeyValueStore::Open(const std::string& dataDir) {
    // Saves and closes what an earlier Open left, including its folder lock, before the map and
    // the pending marks are emptied; in the other order unsaved changes of the old store would be
    // lost.
    Close();
    mEntries.clear();
    ClearPending();

    std::error_code ec;
    fs::create_directories(dataDir, ec);
    // Asks for the result instead of trusting `ec`: a folder that already exists is fine, while a
    // plain file of that name fails here.
    if (!fs::is_directory(dataDir, ec)) {
        std::string message = "Cannot create the data folder " + dataDir;
        Log::Error("{0}", message);
        return {StoreOpenStatus::Failed, message, {}};
    }
    std::string lockMessage;
    bool busy = false;
    // The lock comes before any look at the save file, because the steps below may move that file
    // aside, which must not happen while another instance uses it. The descriptor stays open until
    // ReleaseLock.
    mLockFd = AcquireLock((fs::path(dataDir) / kLockFileName).string(), lockMessage, busy);
    if (mLockFd < 0) {
        Log::Error("{0}", lockMessage);
        return {busy ? StoreOpenStatus::Locked : StoreOpenStatus::Failed, lockMessage, {}};
    }
    mPath = (fs::path(dataDir) / kFileName).string();

    Problem problem = CheckHeader();
    if (!problem) problem = OpenDatabase();
    if (!problem) {
        RememberIdentity();
        return {StoreOpenStatus::Opened, {}, {}};
    }
    // Closing without a checkpoint leaves the log's pages out of the database file, so the files
    // are kept as they were found. A fatal problem then gives up the store; the others go on with
    // a fresh file.
    CloseDatabase(false);
    mEntries.clear();
    if (problem.mFatal)
        return Fail("The save file " + mPath + " cannot be used (" + problem.mReason +
                    "); it was left untouched");
    return StartFresh(problem);
}

// Also gives the folder lock back, so another attempt or another instance can open the folder.
// Without a database the store still takes values, but in memory only.
StoreOpenResult KeyValueStore::Fail(const std::string& message) {
    Log::Error("{0}", message);
    CloseDatabase(false);
    ReleaseLock(mLockFd);
    return {StoreOpenStatus::Failed, message, {}};
}

// Moves the unusable file aside and creates a fresh one in its place.
StoreOpenResult KeyValueStore::StartFresh(const Problem& problem) {
    StoreOpenResult result{StoreOpenStatus::Recovered, {}, {}};
    std::string error;
    if (!SetAside(problem, result.mSetAsidePath, error)) {
        return Fail("The save file " + mPath + " cannot be used (" + problem.mReason +
                    ") and cannot be moved aside (" + error + "); it was left untouched");
    }
    result.mMessage = "The save file " + mPath + " cannot be used (" + problem.mReason +
                      "); it was kept as " + result.mSetAsidePath + " and a fresh save starts";
    Log::Error("{0}", result.mMessage);
    if (Problem fresh = OpenDatabase()) {
        StoreOpenResult failed = Fail("Cannot create a fresh save " + mPath + ": " + fresh.mReason);
        // The old save has already been moved at this point, so the failure must still tell the
        // caller where it is.
        failed.mSetAsidePath = result.mSetAsidePath;
        return failed;
    }
    RememberIdentity();
    return result;
}

// Errors of the medium (permissions, disk, memory) leave the file alone; anything else means
// the content is not a store this build can read.
KeyValueStore::Problem KeyValueStore::DbProblem(const std::string& what) const {
    // The low byte is the primary code: 266 (SQLITE_IOERR_READ) & 0xff is 10, SQLITE_IOERR, so the
    // detailed variants fall into the same cases.
    int code = mDb ? sqlite3_errcode(mDb) & 0xff : SQLITE_NOMEM;
    std::string reason = what + ": " + DbError(mDb);
    switch (code) {
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_PERM:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_FULL:
        case SQLITE_NOMEM:
        case SQLITE_AUTH:
        case SQLITE_NOLFS:
            return {"unavailable", reason, true};
        default:
            return {"corrupt", reason, false};
    }
}

// Rejects what the first 100 bytes already show, before SQLite ever opens the file.
KeyValueStore::Problem KeyValueStore::CheckHeader() const {
    std::error_code ec;
    // The link itself is examined, not its target, so a symbolic link at the path counts as "not a
    // regular file" below.
    fs::file_status status = fs::symlink_status(mPath, ec);
    if (status.type() == fs::file_type::not_found) {
        // Journal files left without their database would be replayed into the new one.
        for (const char* suffix : kSidecars) {
            if (PathExists(mPath + suffix)) return {"corrupt", "journal files without a database"};
        }
        return {};
    }
    if (status.type() != fs::file_type::regular) return {"corrupt", "not a regular file"};
    uintmax_t size = fs::file_size(mPath, ec);
    if (ec) return {"unavailable", "unreadable: " + ec.message(), true};
    if (size == 0) return {};  // an empty database; a write-ahead log may still hold its start

    std::array<unsigned char, kHeaderSize> header{};
    std::ifstream file(mPath, std::ios::binary);
    if (!file) return {"unavailable", std::string("unreadable: ") + std::strerror(errno), true};
    file.read(reinterpret_cast<char*>(header.data()), header.size());
    size_t got = static_cast<size_t>(file.gcount());
    // The 16 bytes compared include the zero byte that ends the literal, as the file format
    // demands. A file of 10 bytes that begins like SQLite's passes this comparison of 10 bytes and
    // is then caught as truncated.
    if (std::memcmp(header.data(), "SQLite format 3", std::min<size_t>(got, 16)) != 0) {
        return {"corrupt", "not an SQLite database"};
    }
    if (got < header.size()) return {"corrupt", "truncated header"};
    // File format versions: 1 (rollback journal) or 2 (write-ahead log). SQLite opens others
    // read-only or not at all.
    if (header[18] < 1 || header[18] > 2 || header[19] < 1 || header[19] > 2) {
        return {"corrupt", "unsupported SQLite file format version"};
    }
    // In SQLite's format the application id sits at offset 68 and the user version at 60. An id of
    // 0 is not judged here: in write-ahead mode the id can still be in the log and not yet in this
    // header. InspectSchema decides once SQLite has read both.
    uint32_t appId = ReadBigEndian(&header[68]);
    uint32_t version = ReadBigEndian(&header[60]);
    if (appId != 0 && appId != static_cast<uint32_t>(kApplicationId)) {
        return {"foreign", "an SQLite database of another program"};
    }
    if (appId != 0 && version > static_cast<uint32_t>(kSchemaVersion)) {
        return {"newer", "schema version " + std::to_string(version) +
                             ", newer than this build's " + std::to_string(kSchemaVersion)};
    }
    return {};
}

// Opens mPath (creating it when absent), checks that it is this program's store at a version
// it can read, and loads it. Nothing is written before the checks pass.
KeyValueStore::Problem KeyValueStore::OpenDatabase() {
    // NOMUTEX leaves out SQLite's own locking of the connection, so the store must not be used
    // from two threads at once. When this function returns a problem the handle may still be open,
    // and the caller must call CloseDatabase.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(mPath.c_str(), &mDb, flags, nullptr) != SQLITE_OK) {
        return DbProblem("cannot open");
    }
    // SQLite may fall back to a read-only connection when a file opened for reading and writing is
    // write-protected, and the open still succeeds. Without this test that would first show at a
    // write.
    if (sqlite3_db_readonly(mDb, "main") == 1)
        return {"unavailable", "the file is read-only", true};
    // A crafted file must not run code of its own on our writes.
    sqlite3_db_config(mDb, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // Triggers and views are switched off before the first query reads the schema, so none that
    // the file brings along takes part in the statements below.
    sqlite3_db_config(mDb, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(mDb, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(mDb, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // Closing must not checkpoint into a file that is about to be set aside; Close() asks for it.
    sqlite3_db_config(mDb, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    std::string error;
    // The folder lock already keeps other instances out; exclusive mode also spares the
    // shared-memory file of the write-ahead log.
    if (!Exec(mDb, "PRAGMA locking_mode = EXCLUSIVE", error)) return DbProblem("locking");
    std::vector<std::string> check;
    // quick_check answers with the single row "ok" for a sound file and otherwise with one row for
    // each finding, so both the count and the text are compared. The first finding becomes the
    // reason.
    if (!QueryTexts(mDb, "PRAGMA quick_check", check, error)) return DbProblem("integrity check");
    if (check.size() != 1 || check[0] != "ok") {
        return {"corrupt",
                "integrity check: " + (check.empty() ? std::string("no answer") : check[0])};
    }
    bool isEmpty = false;
    if (Problem problem = InspectSchema(isEmpty)) return problem;
    // Write-ahead log with normal sync: a commit is safe against a crash of the process
    // without a disk flush on every save.
    if (!Exec(mDb, "PRAGMA journal_mode = WAL", error) ||
        !Exec(mDb, "PRAGMA synchronous = NORMAL", error)) {
        return DbProblem("journal");
    }
    // Runs after the switch to write-ahead logging, so the new table is created through the log.
    // PrepareStatements has to wait for it, because SQLite cannot prepare a statement on a table
    // that does not exist.
    if (isEmpty) {
        if (Problem problem = Initialize()) return problem;
    }
    // Find out now, not at the first save, if the file cannot be written.
    if (!Exec(mDb, "BEGIN IMMEDIATE; COMMIT", error)) return DbProblem("write check");
    if (!PrepareStatements(error)) return DbProblem("statements");
    return LoadRows();
}

KeyValueStore::Problem KeyValueStore::InspectSchema(bool& isEmpty) {
    std::string error;
    int64_t appId = 0;
    int64_t version = 0;
    int64_t objects = 0;
    if (!QueryInt(mDb, "PRAGMA application_id", appId, error) ||
        !QueryInt(mDb, "PRAGMA user_version", version, error) ||
        !QueryInt(mDb, "SELECT count(*) FROM sqlite_schema", objects, error)) {
        return DbProblem("header");
    }
    // All three must be zero for a file to count as new. A database with no id but with a table of
    // its own is not empty and is turned away as foreign, so its content is not mixed with this
    // store's.
    isEmpty = appId == 0 && version == 0 && objects == 0;
    if (isEmpty) return {};
    if (appId != kApplicationId) return {"foreign", "an SQLite database of another program"};
    if (version > kSchemaVersion) {
        return {"newer", "schema version " + std::to_string(version) +
                             ", newer than this build's " + std::to_string(kSchemaVersion)};
    }
    if (version < 1) return {"corrupt", "no schema version"};
    // Migration comes before the layout comparison, which knows only the tables and columns of the
    // current version.
    if (version < kSchemaVersion) {
        if (Problem problem = Migrate(version)) return problem;
    }
    std::vector<std::string> tables;
    std::vector<std::string> columns;
    if (!QueryTexts(mDb, "SELECT type || ' ' || name FROM sqlite_schema", tables, error) ||
        !QueryTexts(mDb, "SELECT name FROM pragma_table_info('kv') ORDER BY cid", columns, error)) {
        return DbProblem("schema");
    }
    // The lists must match exactly, so an extra index or table, or columns in another order, is
    // refused. WITHOUT ROWID matters here: such a table has no separate schema entry for its
    // primary key. A change to Initialize's table must be repeated in these lists.
    bool schemaOk = tables == std::vector<std::string>{"table kv"} &&
                    columns == std::vector<std::string>{"name", "kind", "value"};
    if (!schemaOk) return {"corrupt", "unexpected tables or columns"};
    return {};
}

KeyValueStore::Problem KeyValueStore::Initialize() {
    std::string error;
    // The table, the id and the version are set in one transaction. If the process dies in
    // between, the next open finds an empty database again, not a table without an id that would
    // be taken for foreign.
    std::string sql =
        "BEGIN;"
        "CREATE TABLE kv (name TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
        "WITHOUT ROWID;"
        "PRAGMA application_id = " +
        std::to_string(kApplicationId) +
        ";"
        "PRAGMA user_version = " +
        std::to_string(kSchemaVersion) +
        ";"
        "COMMIT;";
    if (!Exec(mDb, sql.c_str(), error)) {
        // The problem is captured before the rollback, which would replace the handle's error with
        // its own. The rollback may itself fail when no transaction is open, and that result is of
        // no interest.
        Problem problem = DbProblem("cannot create the table");
        std::string ignored;
        Exec(mDb, "ROLLBACK", ignored);
        return problem;
    }
    return {};
}

// One step per schema version, each in its own transaction, brings a save written by an older
// build up to date. Version 1 is the first, so no step exists yet.
//
// Schema history (file "save.db", application id "PYLN"):
//   1  2026-12-23  table kv (name TEXT PRIMARY KEY, kind INTEGER: 0 int32, 1 float, 2 string,
//                  value: INTEGER, REAL (NULL for NaN) or TEXT), WITHOUT ROWID
KeyValueStore::Problem KeyValueStore::Migrate(int64_t fromVersion) {
    return {"corrupt", "no migration from schema version " + std::to_string(fromVersion)};
}

bool KeyValueStore::PrepareStatements(std::string& error) {
    const char* upsert = "INSERT OR REPLACE INTO kv (name, kind, value) VALUES (?1, ?2, ?3)";
    // The chain stops at the first failure, leaving the later statements as they were.
    // CloseDatabase finalizes whatever was prepared; finalizing a null pointer does nothing.
    bool ok = sqlite3_prepare_v2(mDb, upsert, -1, &mUpsert, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(mDb, "DELETE FROM kv WHERE name = ?1", -1, &mDelete, nullptr) ==
                  SQLITE_OK &&
              sqlite3_prepare_v2(mDb, "DELETE FROM kv", -1, &mDeleteEvery, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(mDb, "BEGIN IMMEDIATE", -1, &mBegin, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(mDb, "COMMIT", -1, &mCommit, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(mDb, "ROLLBACK", -1, &mRollback, nullptr) == SQLITE_OK;
    if (!ok) error = DbError(mDb);
    return ok;
}

// Decodes one row of "SELECT name, kind, value FROM kv" into `key` and `entry`; false when
// the row does not hold a value of its kind.
bool KeyValueStore::DecodeRow(sqlite3_stmt* stmt, std::string& key, Entry& entry) {
    // Reading the name as a blob together with its length keeps zero bytes inside a key, where a C
    // string would end early. A zero-length value can come back as a null pointer, hence the ""
    // with length 0.
    const char* name = static_cast<const char*>(sqlite3_column_blob(stmt, 0));
    key.assign(name ? name : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    int64_t kind = sqlite3_column_int64(stmt, 1);
    int type = sqlite3_column_type(stmt, 2);
    bool good = sqlite3_column_type(stmt, 0) == SQLITE_TEXT &&
                sqlite3_column_type(stmt, 1) == SQLITE_INTEGER;
    if (good && kind == 0 && type == SQLITE_INTEGER) {
        int64_t value = sqlite3_column_int64(stmt, 2);
        entry.mKind = Kind::Int;
        entry.mInt = static_cast<int32_t>(value);
        // The range is tested on the 64-bit value: 3000000000 is above 2147483647 and is refused.
        // The entry has been filled by then, so callers must drop it when the result is false.
        return value >= std::numeric_limits<int32_t>::min() &&
               value <= std::numeric_limits<int32_t>::max();
    }
    if (good && kind == 1 &&
        (type == SQLITE_FLOAT || type == SQLITE_INTEGER || type == SQLITE_NULL)) {
        // SQLite keeps a NaN as NULL.
        entry.mKind = Kind::Float;
        entry.mFloat = type == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                           : static_cast<float>(sqlite3_column_double(stmt, 2));
        return true;
    }
    if (good && kind == 2 && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
        const char* text = static_cast<const char*>(sqlite3_column_blob(stmt, 2));
        entry.mKind = Kind::String;
        entry.mString.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 2)));
        return true;
    }
    return false;
}

// Reads every row into the map. A row that does not hold a value of its kind is skipped with
// an error and stays in the file untouched until its key is set or everything is deleted.
KeyValueStore::Problem KeyValueStore::LoadRows() {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(mDb, "SELECT name, kind, value FROM kv", -1, &stmt, nullptr) !=
        SQLITE_OK) {
        return DbProblem("reading");
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string key;
        Entry entry;
        if (DecodeRow(stmt, key, entry)) {
            // Only rows that decode reach the map. A skipped key reads as missing afterwards and
            // gives the caller's default, and a later save does not carry it along unless it is
            // set again.
            mEntries.insert_or_assign(std::move(key), std::move(entry));
        } else {
            Log::Error("Save entry {0} is unreadable (kind {1}); it is skipped", Printable(key),
                       sqlite3_column_int64(stmt, 1));
        }
    }
    // The problem is read before the finalize, while the handle still holds the step's error. A
    // load that broke off empties the map, so a partly read save is not used as if it were whole.
    Problem problem = rc == SQLITE_DONE ? Problem{} : DbProblem("reading");
    sqlite3_finalize(stmt);
    if (problem) mEntries.clear();
    return problem;
}

// ---- copies ----

std::vector<StoreItem> KeyValueStore::Items() const {
    std::vector<StoreItem> items;
    items.reserve(mEntries.size());
    for (const auto& [key, entry] : mEntries) {
        StoreItem item;
        item.mKey = key;
        // The cast relies on StoreItem::Kind and Kind using the same number for the same type;
        // changing one enum means changing the other.
        item.mKind = static_cast<StoreItem::Kind>(entry.mKind);
        item.mInt = entry.mInt;
        item.mFloat = entry.mFloat;
        item.mString = entry.mString;
        items.push_back(std::move(item));
    }
    std::sort(items.begin(), items.end(),
              [](const StoreItem& a, const StoreItem& b) { return a.mKey < b.mKey; });
    return items;
}

// Changes memory only; the next save empties the table and inserts the items in one transaction,
// so the file goes from the old set to the new one in one step. If a key occurs twice, the later
// item wins.
void KeyValueStore::ReplaceAll(const std::vector<StoreItem>& items) {
    DeleteAll();
    for (const StoreItem& item : items) {
        switch (item.mKind) {
            case StoreItem::Kind::Int:
                SetInt(item.mKey, item.mInt);
                break;
            case StoreItem::Kind::Float:
                SetFloat(item.mKey, item.mFloat);
                break;
            case StoreItem::Kind::String:
                SetString(item.mKey, item.mString);
                break;
        }
    }
}

// Copies what the database holds, so changes still pending in memory are not in the copy; save
// first if they should be. On failure the file at `path` is left as it was, since it is replaced
// by the rename at the end.
bool KeyValueStore::CopyTo(const std::string& path, std::string& error) {
    if (!mDb) {
        error = "the store has no file";
        return false;
    }
    // Written beside the target and renamed into place: a copy is complete or absent.
    const std::string temp = path + ".part";
    std::error_code ec;
    // VACUUM INTO refuses a target that exists and is not empty, so the rest of an interrupted
    // copy has to go first. A missing file is no error here.
    fs::remove(temp, ec);
    sqlite3_stmt* stmt = nullptr;
    bool ok = sqlite3_prepare_v2(mDb, "VACUUM INTO ?1", -1, &stmt, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_bind_text(stmt, 1, temp.c_str(), -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(stmt) == SQLITE_DONE;
    }
    // The error is fetched before the finalize. After a rename failure `error` holds the file
    // system's reason instead, and the unfinished copy is removed in both cases.
    if (!ok) error = DbError(mDb);
    sqlite3_finalize(stmt);
    if (ok) {
        fs::rename(temp, path, ec);
        if (ec) {
            error = ec.message();
            ok = false;
        }
    }
    if (!ok) fs::remove(temp, ec);
    return ok;
}

bool KeyValueStore::ReadFileItems(const std::string& path, std::vector<StoreItem>& items,
                                  std::string& error) {
    items.clear();
    sqlite3* db = nullptr;
    // Immutable: nothing may be written to a backup, not even a journal.
    std::string uri = "file:" + path + "?immutable=1";
    int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(uri.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        error = DbError(db);
        // A failed open can still return a handle that has to be closed; closing null does
        // nothing.
        sqlite3_close(db);
        return false;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    int64_t appId = 0;
    int64_t version = 0;
    std::vector<std::string> check;
    bool ok = QueryInt(db, "PRAGMA application_id", appId, error) &&
              QueryInt(db, "PRAGMA user_version", version, error) &&
              QueryTexts(db, "PRAGMA quick_check", check, error);
    // The identity comes first, so a database of another program gets that message and not a
    // version or integrity one. Each later step runs only while `ok` holds, so the first error is
    // the one reported.
    if (ok && appId != kApplicationId) {
        error = "not a save of this game";
        ok = false;
    } else if (ok && (version < 1 || version > kSchemaVersion)) {
        error = "schema version " + std::to_string(version) + " cannot be read by this build";
        ok = false;
    } else if (ok && (check.size() != 1 || check[0] != "ok")) {
        error = "integrity check failed";
        ok = false;
    }
    sqlite3_stmt* stmt = nullptr;
    if (ok && sqlite3_prepare_v2(db, "SELECT name, kind, value FROM kv", -1, &stmt, nullptr) !=
                  SQLITE_OK) {
        error = DbError(db);
        ok = false;
    }
    // Starts as SQLITE_DONE so that a loop that does not run, because `ok` is already false,
    // leaves no error code behind.
    int rc = SQLITE_DONE;
    while (ok && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string key;
        Entry entry;
        if (!DecodeRow(stmt, key, entry)) continue;  // as a load would: skipped
        StoreItem item;
        item.mKey = std::move(key);
        item.mKind = static_cast<StoreItem::Kind>(entry.mKind);
        item.mInt = entry.mInt;
        item.mFloat = entry.mFloat;
        item.mString = std::move(entry.mString);
        items.push_back(std::move(item));
    }
    if (ok && rc != SQLITE_DONE) {
        error = DbError(db);
        ok = false;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    // Rows read before an error are dropped: the caller gets either the whole list or an empty
    // one.
    if (!ok) items.clear();
    return ok;
}

bool KeyValueStore::SetAside(const Problem& problem, std::string& asidePath, std::string& error) {
    // Builds names such as save.db.corrupt-<time>; if that is taken, "-2" is added, then "-3". The
    // stamp has a resolution of one second, so two files set aside within a second need the
    // number.
    std::string stem = mPath + "." + problem.mTag + "-" + TimeStamp();
    std::string target = stem;
    for (int n = 2;
         PathExists(target) || PathExists(target + "-wal") || PathExists(target + "-journal");
         ++n) {
        target = stem + "-" + std::to_string(n);
    }
    std::error_code ec;
    // The database may be missing while its journal files are still there, either at opening or
    // after it was deleted during the run; those are then moved alone.
    if (PathExists(mPath)) {
        fs::rename(mPath, target, ec);
        if (ec) {
            error = ec.message();
            return false;
        }
    }
    // The journal files belong to the old file; left behind they would be applied to the new one.
    for (const char* suffix : kSidecars) {
        if (!PathExists(mPath + suffix)) continue;
        // The suffix is added to the new name too, so SQLite finds the log beside the moved
        // database and its latest commits stay readable there.
        fs::rename(mPath + suffix, target + suffix, ec);
        if (ec) {
            error = std::string("cannot move ") + suffix + ": " + ec.message();
            return false;
        }
    }
    asidePath = target;
    return true;
}

void KeyValueStore::CloseDatabase(bool checkpoint) {
    // The statements must go first: sqlite3_close refuses to close a connection that still has
    // unfinalized ones. Finalizing null is allowed, so this also works after a half-finished open,
    // and a second call does nothing.
    sqlite3_finalize(mUpsert);
    sqlite3_finalize(mDelete);
    sqlite3_finalize(mDeleteEvery);
    sqlite3_finalize(mBegin);
    sqlite3_finalize(mCommit);
    sqlite3_finalize(mRollback);
    mUpsert = mDelete = mDeleteEvery = mBegin = mCommit = mRollback = nullptr;
    if (!mDb) return;
    // Lifts the block set in OpenDatabase, so the close below writes the log back into the
    // database file. Pass false when the file is to be moved or left as found.
    if (checkpoint) sqlite3_db_config(mDb, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_close(mDb);
    mDb = nullptr;
}

void KeyValueStore::Close() {
    if (mDb) {
        Save();
        CloseDatabase(true);
    }
    // Tested before the flags are reset, for only a store that gave up its file still knows here
    // that the changes are lost. The values themselves stay readable in memory until the next
    // Open.
    if (mUnwritable && HasPendingWrites()) {
        Log::Error("Closing {0} with changes that could not be saved", mPath);
    }
    mUnwritable = false;
    mSaveFailing = false;
    mHaveIdentity = false;
    // The lock is released after the database is closed, so another instance cannot open the
    // folder while this one still writes.
    ReleaseLock(mLockFd);
    mTickStarted = false;
}

// ---- saving ----

bool KeyValueStore::Save() {
    if (!HasPendingWrites()) return true;
    // Must come before the test of mDb: WriteFresh leaves the handle null when it fails, and the
    // memory-only branch would then drop the pending marks and report success.
    if (mUnwritable) {
        TellWrite(false, "the save file cannot be written");
        return false;
    }
    if (!mDb) {
        ClearPending();  // memory only: nothing to write
        return true;
    }
    // While WriteFresh is saving into its new file, neither this test nor the corruption branch
    // below may start another replacement; otherwise a disk that keeps failing would make Save and
    // WriteFresh call each other without end.
    if (!mRecovering) {
        std::string change = IdentityChange();
        if (!change.empty()) return ReplaceLostFile(change);
    }
    std::string error;
    int code = SQLITE_OK;
    if (mWriteFault) {
        error = "the disk refused the write";
        code = SQLITE_IOERR;
    } else if (WriteTransaction(error, code)) {
        if (mSaveFailing) Log::Info("Saving {0} works again", mPath);
        SetFailing(false, {});
        // The marks are cleared only here, after the commit. After a failure they all stay, and
        // the next save writes the same changes again.
        ClearPending();
        mLastGoodSave = mLastNow;
        TellWrite(true, {});
        return true;
    }
    // A damaged file will not heal by trying again, so it is replaced at once. Other errors, such
    // as a full disk, can pass, so the file is kept and the save is repeated later.
    if (IsCorruption(code) && !mRecovering) return RecoverWhileSaving(error);
    if (!mSaveFailing) {
        Log::Error("Saving {0} failed: {1}; the changes stay pending and are retried", mPath,
                   error);
    }
    SetFailing(true, error);
    TellWrite(false, error);
    return false;
}

void KeyValueStore::TellWrite(bool ok, const std::string& error) {
    if (mWriteListener) mWriteListener(ok, error);
}

void KeyValueStore::SetFailing(bool failing, const std::string& reason) {
    // Reports only changes of state: two failed saves and then a good one call mTrouble twice,
    // first with true, then with false. TellWrite, in contrast, reports every attempt that reaches
    // it.
    if (failing == mSaveFailing) return;
    mSaveFailing = failing;
    if (mTrouble) mTrouble(failing, reason);
}

// Device and inode together name a file whatever its content, so they stay the same through our
// own writes and differ once another file is put at the path. If stat fails, mHaveIdentity turns
// the comparison off.
void KeyValueStore::RememberIdentity() {
    struct stat st {};
    mHaveIdentity = ::stat(mPath.c_str(), &st) == 0;
    mFileDevice = static_cast<uint64_t>(st.st_dev);
    mFileInode = static_cast<uint64_t>(st.st_ino);
}

// "deleted" or "replaced" when the file at the save's path is no longer the one the store
// opened; empty while it is.
std::string KeyValueStore::IdentityChange() const {
    if (!mHaveIdentity) return {};
    struct stat st {};
    // Only ENOENT proves that the file is gone. Another error, such as a denied permission, counts
    // as no change, and the write that follows shows whether the file still works.
    if (::stat(mPath.c_str(), &st) != 0) return errno == ENOENT ? "deleted" : std::string();
    if (static_cast<uint64_t>(st.st_dev) != mFileDevice ||
        static_cast<uint64_t>(st.st_ino) != mFileInode) {
        return "replaced";
    }
    return {};
}

// The open handle writes into a file nobody will read again. Memory holds every value: keep
// whatever now sits at the path aside and write the whole map into a new store there.
bool KeyValueStore::ReplaceLostFile(const std::string& what) {
    Log::Warning("The save file {0} was {1} while the game ran; a complete new save is written",
                 mPath, what);
    return WriteFresh({"replaced", "the file was " + what}, {});
}

// The transaction's own statements are prepared once (a save comes every second).
bool KeyValueStore::WriteTransaction(std::string& error, int& code) {
    if (!Run(mBegin, error, code)) return false;
    if (WriteChanges(error, code) && Run(mCommit, error, code)) return true;
    // The rollback gets its own variables, because Save needs the first error and its code to tell
    // corruption from a failure that may pass.
    std::string ignored;
    int ignoredCode = SQLITE_OK;
    Run(mRollback, ignored, ignoredCode);
    return false;
}

bool KeyValueStore::Run(sqlite3_stmt* stmt, std::string& error, int& code) {
    code = sqlite3_step(stmt);
    if (code == SQLITE_DONE) code = SQLITE_OK;
    if (code != SQLITE_OK) error = DbError(mDb);  // before the reset, which keeps the code
    // The reset is needed after success and failure alike before the statement can run again.
    // Clearing the bindings also drops the pointers into keys and strings that were bound without
    // a copy.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return code == SQLITE_OK;
}

bool KeyValueStore::WriteChanges(std::string& error, int& code) {
    auto run = [&](sqlite3_stmt* stmt) { return Run(stmt, error, code); };
    // The order decides the result: after DeleteAll and SetInt("a", 1), the table is emptied first
    // and "a" is inserted afterwards. The other way round the new value would be lost.
    if (mDeleteAll && !run(mDeleteEvery)) return false;
    for (const std::string& key : mDeleted) {
        sqlite3_bind_text(mDelete, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (!run(mDelete)) return false;
    }
    for (const auto& [key, entry] : mEntries) {
        if (!entry.mDirty) continue;
        // SQLITE_STATIC spares a copy; the key and the string must stay unchanged until Run has
        // stepped the statement, which holds because nothing alters the map within this loop.
        sqlite3_bind_text(mUpsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(mUpsert, 2, static_cast<int>(entry.mKind));
        switch (entry.mKind) {
            case Kind::Int:
                sqlite3_bind_int(mUpsert, 3, entry.mInt);
                break;
            case Kind::Float:
                sqlite3_bind_double(mUpsert, 3, entry.mFloat);
                break;
            case Kind::String:
                sqlite3_bind_text(mUpsert, 3, entry.mString.data(),
                                  static_cast<int>(entry.mString.size()), SQLITE_STATIC);
                break;
        }
        if (!run(mUpsert)) return false;
    }
    return true;
}

// The file went bad under us. Memory holds every value, so set the file aside and write the
// whole map into a fresh one.
bool KeyValueStore::RecoverWhileSaving(const std::string& reason) {
    return WriteFresh({"corrupt", reason}, "turned corrupt while saving (" + reason + ")");
}

// Closes the handle, moves what is at the path (and its journal files) aside, opens a fresh
// store there and writes the whole map into it. `logLine` (when given) is the error logged
// with the place the old file went.
bool KeyValueStore::WriteFresh(const Problem& problem, const std::string& logLine) {
    CloseDatabase(false);
    std::string aside;
    std::string error;
    if (!SetAside(problem, aside, error)) {
        Log::Error(
            "The save file {0} cannot be used ({1}) and cannot be moved aside ({2}); the game "
            "goes on without saving",
            mPath, problem.mReason, error);
        // From here on Save refuses to write until Close resets the flag. The handle is already
        // closed, and the values live on in memory only.
        mUnwritable = true;
        SetFailing(true, problem.mReason);
        TellWrite(false, "the save file cannot be replaced");
        return false;
    }
    if (!logLine.empty()) {
        Log::Error(
            "The save file {0} {1}; it was kept as {2} and everything is written to a "
            "fresh save",
            mPath, logLine, aside);
    }
    std::error_code ec;
    fs::create_directories(fs::path(mPath).parent_path(), ec);  // the whole folder may be gone
    EntryMap kept;
    // OpenDatabase ends in LoadRows, which fills mEntries and empties it on an error. The real
    // values are therefore parked in `kept` meanwhile and swapped back before the result is looked
    // at, so they survive a failure too.
    kept.swap(mEntries);
    Problem fresh = OpenDatabase();  // loads nothing from the new, empty file
    kept.swap(mEntries);
    if (fresh) {
        CloseDatabase(false);
        Log::Error("Cannot create a fresh save {0}: {1}; the game goes on without saving", mPath,
                   fresh.mReason);
        mUnwritable = true;
        SetFailing(true, fresh.mReason);
        TellWrite(false, "the save file cannot be replaced");
        return false;
    }
    RememberIdentity();
    // The new file has no rows, so earlier deletions have nothing to act on, while each entry must
    // be written whether it had changed or not. Rows that were skipped at loading are not in the
    // map and remain only in the file set aside.
    mDeleted.clear();
    mDeleteAll = false;
    MarkAllDirty();
    mRecovering = true;
    bool saved = Save();
    mRecovering = false;
    return saved;
}

void KeyValueStore::Tick(double unscaledNow) {
    mLastNow = unscaledNow;
    // The first call after opening only starts the clock. A time smaller than the last one, as
    // after a restarted clock, starts it anew; otherwise no save would come until the old time was
    // reached again.
    if (!mTickStarted || unscaledNow < mLastAutoSave) {
        mTickStarted = true;
        mLastAutoSave = unscaledNow;
        return;
    }
    if (unscaledNow - mLastAutoSave < kAutoSaveSeconds) return;
    // Set to the present time and not advanced by one interval, so a long pause leads to one save
    // and not to a burst. It moves even if the save fails, which spaces the retries by the same
    // interval.
    mLastAutoSave = unscaledNow;
    if (HasPendingWrites()) Save();
}

}  // namespace Platform
