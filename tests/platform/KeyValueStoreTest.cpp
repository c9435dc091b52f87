/*
 * Tests the key-value store from its in-memory map down to the SQLite file, and the Prefs facade
 * on top of it. Values change in memory at once and stay pending until Save, Tick or closing the
 * store writes them, so many tests close one store and open a second on the same folder to see
 * what reached the disk. Open also takes a lock, which is why the first store must be gone before
 * the next one opens. The remaining tests damage, delete or lock files and check that unusable
 * ones are set aside and the values kept.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// A fresh folder under the system temp dir, removed afterwards.
class TempDir {
public:
    // Declare the folder before any store that uses it. Locals are destroyed in reverse order, so
    // the store then closes its file before the folder is removed.
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "pylon-kv-XXXXXX").string();
        // mkdtemp writes the chosen name over the XXXXXX in place, so it needs the string's own
        // writable buffer.
        mPath = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code form reports a failed removal through ec instead of throwing a filesystem
        // error out of the destructor.
        fs::remove_all(mPath, ec);
    }
    const std::string& Path() const { return mPath; }
    std::string File(const std::string& name) const { return (fs::path(mPath) / name).string(); }

private:
    std::string mPath;
};

// Gives an empty string for a file that cannot be opened, so callers that care about the
// difference check for existence first.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs statements on an SQLite file directly, as another program would.
void RunSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this helper; the calling test goes on with the failure recorded.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // Copy the text before sqlite3_free releases it. The result is asserted after the close, so a
    // failing statement does not leave the database open.
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Returns -1 when the query cannot run, which differs from a count of zero rows. The condition is
// pasted into the SQL as it stands.
int64_t CountRows(const std::string& path, const std::string& where) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    std::string sql = "SELECT count(*) FROM kv WHERE " + where;
    int64_t count = -1;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        count = sqlite3_column_int64(stmt, 0);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return count;
}

// The same size and seed give the same bytes on every run, so a failing damage case can be
// repeated.
std::string RandomBytes(size_t size, unsigned seed) {
    std::mt19937 gen(seed);
    std::string bytes(size, '\0');
    for (char& b : bytes) b = static_cast<char>(gen() & 0xff);
    return bytes;
}

// A store file of ours holding `count` keys, closed.
std::string MakeValidSave(const TempDir& dir, int count) {
    KeyValueStore store;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function returns
    // a string.
    EXPECT_EQ(store.Open(dir.Path()).mStatus, StoreOpenStatus::Opened);
    for (int i = 0; i < count; ++i) {
        store.SetString("Key_" + std::to_string(i),
                        std::string(40, static_cast<char>('a' + i % 26)));
    }
    // There is no Save call here: closing writes the pending keys, and the file must be read only
    // after that.
    store.Close();
    return ReadFile(dir.File(KeyValueStore::kFileName));
}

// ---- values in memory ----

TEST(KeyValueStoreMemory, ValuesAreVisibleAtOnceAndDeletable) {
    KeyValueStore store;
    store.SetInt("i", -7);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "text");
    EXPECT_EQ(store.GetInt("i"), -7);
    EXPECT_EQ(store.GetFloat("f"), 2.5f);
    EXPECT_EQ(store.GetString("s"), "text");
    EXPECT_EQ(store.GetInt("missing", 42), 42);
    EXPECT_EQ(store.GetString("missing", "dflt"), "dflt");
    EXPECT_EQ(store.Count(), 3u);

    store.DeleteKey("i");
    EXPECT_FALSE(store.HasKey("i"));
    EXPECT_EQ(store.GetInt("i", 5), 5);
    store.DeleteAll();
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_FALSE(store.HasKey("s"));
}

TEST(KeyValueStoreMemory, ReadingAnotherKindGivesTheDefaultWithAWarning) {
    ScopedCapture log;
    KeyValueStore store;
    store.SetString("k", "12");
    // The stored text "12" is not converted to a number; a kind that does not match counts as no
    // value.
    EXPECT_EQ(store.GetInt("k", 3), 3);
    EXPECT_EQ(store.GetFloat("k", 1.f), 1.f);
    EXPECT_TRUE(store.HasKey("k"));
    // One warning for each of the two mismatched reads. HasKey looks at presence alone and adds
    // none.
    EXPECT_EQ(log->Count("holds a string value", LogLevel::Warning), 2);

    store.SetInt("k", 9);  // a set changes the kind
    EXPECT_EQ(store.GetInt("k"), 9);
    EXPECT_EQ(store.GetString("k", "none"), "none");
}

TEST(KeyValueStoreMemory, SaveWithoutAFileOnlyClearsPending) {
    KeyValueStore store;
    store.SetInt("a", 1);
    EXPECT_TRUE(store.HasPendingWrites());
    // With no file open there is nothing that could fail, so Save reports success and the value
    // simply stays in memory.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_EQ(store.GetInt("a"), 1);
}

// ---- the file ----

TEST(KeyValueStoreFile, EveryValueSurvivesSaveAndReopen) {
    TempDir dir;
    // The explicit length keeps the zero byte; built from the literal alone the string would end
    // after "a".
    const std::string nul("a\0b", 3);
    // Besides the int32 limits this covers awkward keys: SQL text, an empty key and one with a
    // zero byte inside. Each must come back as its own entry.
    const std::vector<std::pair<std::string, int32_t>> ints = {
        {"zero", 0},
        {"neg", -1},
        {"min", std::numeric_limits<int32_t>::min()},
        {"max", std::numeric_limits<int32_t>::max()},
        {"'; DROP TABLE kv; --", 13},  // keys are outside input
        {"", 21},
        {nul, 34},
        {"Hero_3_LV", 5}};
    // Compared with == after reopening, so each float has to be restored exactly; the smallest
    // denormal would become 0 if it were rounded on the way.
    const std::vector<std::pair<std::string, float>> floats = {
        {"f1", 1.5f},
        {"fneg0", -0.f},
        {"finf", std::numeric_limits<float>::infinity()},
        {"fden", std::numeric_limits<float>::denorm_min()},
        {"fmax", std::numeric_limits<float>::max()}};
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"empty", ""},
        {"utf8", "h\xC3\xA9llo \xE4\xB8\xAD"},
        {"nul", std::string("x\0y\0", 4)},
        {"quote", "it's \"quoted\""},
        {"big", std::string(1 << 20, 'z')}};
    {
        KeyValueStore store;
        ASSERT_EQ(store.Open(dir.Path()).mStatus, StoreOpenStatus::Opened);
        for (auto& [k, v] : ints) store.SetInt(k, v);
        for (auto& [k, v] : floats) store.SetFloat(k, v);
        for (auto& [k, v] : strings) store.SetString(k, v);
        // Kept out of the table above because NaN never equals itself and needs isnan for its
        // check.
        store.SetFloat("fnan", std::numeric_limits<float>::quiet_NaN());
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.HasPendingWrites());
    }
    KeyValueStore store;
    ASSERT_EQ(store.Open(dir.Path()).mStatus, StoreOpenStatus::Opened);
    // 8 ints, 5 floats, 5 strings and the NaN make 19. A lower count would mean that two keys were
    // merged or one was lost.
    EXPECT_EQ(store.Count(), ints.size() + floats.size() + strings.size() + 1);
    for (auto& [k, v] : ints) EXPECT_EQ(store.GetInt(k, 99), v) << k;
    for (auto& [k, v] : floats) {
        EXPECT_EQ(store.GetFloat(k, 99.f), v) << k;
        // -0 equals 0 under ==, so fneg0 needs its sign bit compared.
        EXPECT_EQ(std::signbit(store.GetFloat(k)), std::signbit(v)) << k;
    }
    for (auto& [k, v] : strings) EXPECT_EQ(store.GetString(k, "?"), v) << k;
    EXPECT_TRUE(std::isnan(store.GetFloat("fnan")));
}

TEST(KeyValueStoreFile, DeletionsReachTheFile) {
    TempDir dir;
    {
        KeyValueStore store;
        store.Open(dir.Path());
        for (const char* k : {"a", "b", "c", "d", "e"}) store.SetInt(k, 1);
        // Puts the first five rows in the file, so the deletions that follow have to remove
        // something already on disk.
        ASSERT_TRUE(store.Save());
        store.DeleteKey("b");  // saved, then deleted
        store.DeleteKey("c");
        store.SetInt("c", 2);  // deleted, then set again
        store.SetInt("f", 3);
        store.DeleteKey("f");  // set, then deleted before any save
        // Deleting a key that was never set must not disturb anything. The block then ends without
        // a Save, leaving the changes to the store's destructor.
        store.DeleteKey("nope");
    }
    {
        KeyValueStore store;
        store.Open(dir.Path());
        // a, c, d and e remain: b was deleted, c was set again, and f never outlived its own
        // deletion.
        EXPECT_EQ(store.Count(), 4u);
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_FALSE(store.HasKey("f"));
        EXPECT_EQ(store.GetInt("c"), 2);
        // The order matters on disk as well: the wipe has to be applied before the new key, or
        // "after" would be lost with the rest.
        store.DeleteAll();
        store.SetString("after", "x");
    }
    KeyValueStore store;
    store.Open(dir.Path());
    EXPECT_EQ(store.Count(), 1u);
    EXPECT_EQ(store.GetString("after"), "x");
}

TEST(KeyValueStoreFile, TickSavesAboutOnceASecond) {
    TempDir dir;
    KeyValueStore store;
    store.Open(dir.Path());
    store.Tick(10.0);  // the first tick only starts the clock
    store.SetInt("k", 1);
    store.Tick(10.5);
    EXPECT_TRUE(store.HasPendingWrites());
    // 11.0 - 10.0 reaches the full second, while 10.5 was only half way.
    store.Tick(11.0);
    EXPECT_FALSE(store.HasPendingWrites());
    store.SetInt("k", 2);
    // The period counts from the save at 11.0, not from the first tick, so 0.9 s is still too
    // early.
    store.Tick(11.9);
    EXPECT_TRUE(store.HasPendingWrites());
    store.Tick(12.0);
    EXPECT_FALSE(store.HasPendingWrites());
    store.SetInt("k", 3);
    // Without the restart the next save would wait until the clock had passed 12.0 again, and k
    // would stay pending for nine seconds.
    store.Tick(3.0);  // the clock was reset: start again from there
    store.Tick(3.5);
    EXPECT_TRUE(store.HasPendingWrites());
    store.Tick(4.0);
    EXPECT_FALSE(store.HasPendingWrites());
}

// Sent through the pipe as raw bytes. That works because both ends are the same program after a
// fork, and a record this small is written to a pipe in one piece.
struct Record {
    int mIndex;    // value set
    double mTime;  // seconds since the child started, when it was set
};

// A child process sets keys and ticks like the app loop, and is killed without warning.
// The save it leaves must be consistent and at most about a second behind.
TEST(KeyValueStoreFile, AKilledProcessLosesAtMostTheLastSecond) {
    TempDir dir;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        KeyValueStore store;
        // _exit ends the child without running the exit handlers and test teardown it copied from
        // the parent. Codes 2 and 3 tell a failed open from a failed pipe write in the assertion
        // message below.
        if (!store.Open(dir.Path()).Ok()) _exit(2);
        auto start = std::chrono::steady_clock::now();
        for (int i = 1;; ++i) {
            double now =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // All three values derive from the same i, so a save that mixes two rounds can be
            // recognised afterwards.
            store.SetInt("counter", i);
            store.SetString("note", "n" + std::to_string(i));
            store.SetFloat("half", static_cast<float>(i) / 2.f);
            // The tick runs before the record is sent, so a save can contain an index the parent
            // never hears about.
            store.Tick(now);
            Record record{i, now};
            if (write(fds[1], &record, sizeof record) != sizeof record) _exit(3);
            // About 2 ms a round, which gives several hundred rounds between two saves.
            usleep(2000);
        }
    }
    // The parent must give up its own write end. Otherwise the draining loop after the kill would
    // wait forever, because the pipe would never report its end.
    close(fds[1]);
    std::map<int, double> times;
    Record record{};
    int last = 0;
    while (read(fds[0], &record, sizeof record) == sizeof record) {
        times[record.mIndex] = record.mTime;
        last = record.mIndex;
        // The child saves about once a second from its first tick, so at 2.7 s it has saved about
        // twice and is well into the next period.
        if (record.mTime >= 2.7) break;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Records written before the kill can still sit in the pipe; skipping them would make last too
    // small.
    while (read(fds[0], &record, sizeof record) == sizeof record) {
        times[record.mIndex] = record.mTime;
        last = record.mIndex;
    }
    close(fds[0]);
    // The child's loop has no normal end, so anything but death by signal means it gave up with
    // one of its exit codes.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended with " << status;
    ASSERT_GT(last, 0);

    KeyValueStore store;
    ASSERT_EQ(store.Open(dir.Path()).mStatus, StoreOpenStatus::Opened);  // the lock died too
    int saved = store.GetInt("counter", 0);
    ASSERT_GE(saved, 1) << "nothing was saved in " << times[last] << " s";
    EXPECT_EQ(store.GetString("note"), "n" + std::to_string(saved));  // one transaction
    EXPECT_EQ(store.GetFloat("half"), static_cast<float>(saved) / 2.f);
    if (saved <= last) {
        // One tick period plus the loop's own step and scheduling noise.
        EXPECT_LE(times[last] - times[saved], KeyValueStore::kAutoSaveSeconds + 0.3)
            << "saved " << saved << " of " << last;
    } else {
        // One ahead is the most possible: the child reports index i before it goes on to i + 1.
        EXPECT_EQ(saved, last + 1);  // set and saved, killed before it was reported
    }
}

// ---- unusable files ----

struct BadFileCase {
    const char* mName;
    std::function<void(const TempDir&)> mMake;  // leaves an unusable save.db behind
    const char* mTag;                           // expected in the set-aside name
    const char* mReason;                        // expected in the logged error
};

class KeyValueStoreBadFile : public testing::TestWithParam<BadFileCase> {};

// Runs once per damaged file. The steps are the same for each: make the file, remember its bytes,
// open, check what was set aside and logged, then reopen to see that the replacement store is
// sound.
TEST_P(KeyValueStoreBadFile, IsKeptAsideAndAFreshStoreStarts) {
    const BadFileCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.File(KeyValueStore::kFileName);
    c.mMake(dir);
    // The Directory case has no bytes to read, so the original stays empty and the check below
    // looks for a directory instead.
    const std::string original = fs::is_regular_file(path) ? ReadFile(path) : "";
    const std::string originalWal = fs::exists(path + "-wal") ? ReadFile(path + "-wal") : "";

    // Starts after mMake, so lines logged while the damaged file was being prepared are not
    // counted.
    ScopedCapture log;
    StoreOpenResult result;
    {
        KeyValueStore store;
        result = store.Open(dir.Path());
        ASSERT_EQ(result.mStatus, StoreOpenStatus::Recovered) << result.mMessage;
        // Recovered counts as success: the caller gets a working, empty store and learns of the
        // loss from the status and the log.
        EXPECT_TRUE(result.Ok());
        EXPECT_EQ(store.Count(), 0u);
        store.SetInt("fresh", 7);
        EXPECT_TRUE(store.Save());
    }
    // The tag sits between a dot and a dash, so a corrupt file is named save.db.corrupt- followed
    // by a suffix.
    EXPECT_NE(result.mSetAsidePath.find(std::string(".") + c.mTag + "-"), std::string::npos)
        << result.mSetAsidePath;
    EXPECT_EQ(log->Count(c.mReason, LogLevel::Error), 1) << result.mMessage;
    EXPECT_EQ(log->Count(result.mSetAsidePath, LogLevel::Error), 1);
    if (fs::is_regular_file(result.mSetAsidePath)) {
        EXPECT_EQ(ReadFile(result.mSetAsidePath), original) << "the old file was changed";
    } else {
        EXPECT_TRUE(fs::is_directory(result.mSetAsidePath));
    }
    // The write-ahead log moves together with its database and keeps the -wal ending, so the pair
    // still belongs together under the new name.
    if (!originalWal.empty()) {
        EXPECT_EQ(ReadFile(result.mSetAsidePath + "-wal"), originalWal);
    }

    KeyValueStore again;
    // Opened and not Recovered: the replacement file has to pass the same checks that rejected the
    // old one.
    ASSERT_EQ(again.Open(dir.Path()).mStatus, StoreOpenStatus::Opened);
    EXPECT_EQ(again.GetInt("fresh"), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValueStoreBadFile,
    testing::Values(
        BadFileCase{"Text",
                    [](const TempDir& d) { WriteFile(d.File("save.db"), "coins=100\nlevel=3\n"); },
                    "corrupt", "not an SQLite database"},
        BadFileCase{"RandomBytes",
                    [](const TempDir& d) { WriteFile(d.File("save.db"), RandomBytes(8192, 1)); },
                    "corrupt", "not an SQLite database"},
        BadFileCase{"ShortHeader",
                    [](const TempDir& d) {
                        // The explicit 16 includes the closing zero byte of SQLite's signature.
                        // The signature is right, but a full database header takes 100 bytes.
                        WriteFile(d.File("save.db"), std::string("SQLite format 3\0", 16));
                    },
                    "corrupt", "truncated header"},
        BadFileCase{"Truncated",
                    [](const TempDir& d) {
                        std::string bytes = MakeValidSave(d, 600);
                        // Makes sure the half that is kept still holds more than one 4096-byte
                        // block, so the failure comes from missing content and not from a short
                        // header.
                        ASSERT_GT(bytes.size(), 8192u);
                        WriteFile(d.File("save.db"), bytes.substr(0, bytes.size() / 2));
                    },
                    "corrupt", "integrity check"},
        BadFileCase{"PagesOverwritten",
                    [](const TempDir& d) {
                        std::string bytes = MakeValidSave(d, 600);
                        // Overwrites every other 4096-byte block, at 4096, 12288, 20480 and so on.
                        // The first block stays intact, so the header still looks right and only
                        // the integrity check finds the damage.
                        for (size_t i = 4096; i + 4096 < bytes.size(); i += 8192) {
                            std::string noise = RandomBytes(4096, static_cast<unsigned>(i));
                            bytes.replace(i, 4096, noise);
                        }
                        WriteFile(d.File("save.db"), bytes);
                    },
                    "corrupt", "integrity check"},
        BadFileCase{"GarbageWithJournal",
                    [](const TempDir& d) {
                        WriteFile(d.File("save.db"), RandomBytes(4096, 2));
                        WriteFile(d.File("save.db-wal"), RandomBytes(4096, 3));
                    },
                    "corrupt", "not an SQLite database"},
        BadFileCase{"ForeignDatabase",
                    [](const TempDir& d) {
                        RunSql(d.File("save.db"),
                               "CREATE TABLE users (id INTEGER PRIMARY KEY, name TEXT);"
                               "INSERT INTO users (name) VALUES ('ada');");
                    },
                    "foreign", "another program"},
        BadFileCase{"ForeignApplicationId",
                    [](const TempDir& d) {
                        RunSql(d.File("save.db"),
                               "PRAGMA application_id = 1234; CREATE TABLE t (x);");
                    },
                    "foreign", "another program"},
        BadFileCase{"ForeignTableNamedLikeOurs",
                    [](const TempDir& d) {
                        // The table name matches but its columns do not, so the name alone must
                        // not be enough to accept the file.
                        RunSql(d.File("save.db"),
                               "CREATE TABLE kv (name TEXT, kind INTEGER, value);");
                    },
                    "foreign", "another program"},
        BadFileCase{"NewerSchema",
                    [](const TempDir& d) {
                        MakeValidSave(d, 3);
                        // Only the version number changes; the rows stay readable. The file must
                        // still be set aside, not opened and written by code that knows an older
                        // schema.
                        RunSql(d.File("save.db"), "PRAGMA user_version = 99;");
                    },
                    "newer", "schema version 99"},
        BadFileCase{"OursWithoutTable",
                    [](const TempDir& d) {
                        MakeValidSave(d, 3);
                        // The file was made by our own store and keeps its other marks, so a
                        // missing kv table is reported as corrupt and not as foreign.
                        RunSql(d.File("save.db"), "DROP TABLE kv; CREATE TABLE other (x);");
                    },
                    "corrupt", "unexpected tables"},
        BadFileCase{"Directory", [](const TempDir& d) { fs::create_directory(d.File("save.db")); },
                    "corrupt", "not a regular file"}),
    [](const testing::TestParamInfo<BadFileCase>& param) {
        // The name becomes part of the test's name, where GoogleTest accepts only letters, digits
        // and underscores, so mName must not contain spaces.
        return std::string(param.param.mName);
    });

TEST(KeyValueStoreFile, TwoBadFilesInOneSecondGetTheirOwnNames) {
    TempDir dir;
    std::vector<std::string> aside;
    for (int i = 0; i < 3; ++i) {
        // Each round's garbage differs, so the final loop can tell whether one set-aside file
        // overwrote another.
        WriteFile(dir.File("save.db"), "garbage " + std::to_string(i));
        KeyValueStore store;
        StoreOpenResult result = store.Open(dir.Path());
        ASSERT_EQ(result.mStatus, StoreOpenStatus::Recovered);
        aside.push_back(result.mSetAsidePath);
        // Closing releases the fresh store before its file is removed, so the next round can plant
        // new garbage at the same path.
        store.Close();
        fs::remove(dir.File("save.db"));
    }
    EXPECT_NE(aside[0], aside[1]);
    EXPECT_NE(aside[1], aside[2]);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadFile(aside[i]), "garbage " + std::to_string(i));
}

TEST(KeyValueStoreFile, JournalFilesWithoutTheirDatabaseAreKeptAside) {
    TempDir dir;
    WriteFile(dir.File("save.db-wal"), RandomBytes(5000, 4));
    const std::string wal = ReadFile(dir.File("save.db-wal"));
    KeyValueStore store;
    StoreOpenResult result = store.Open(dir.Path());
    ASSERT_EQ(result.mStatus, StoreOpenStatus::Recovered) << result.mMessage;
    // The returned path is a base name. Only its -wal companion exists here, with the bytes
    // unchanged.
    EXPECT_EQ(ReadFile(result.mSetAsidePath + "-wal"), wal);
    EXPECT_FALSE(fs::exists(result.mSetAsidePath));  // there was no database to move
    store.SetInt("k", 1);
    EXPECT_TRUE(store.Save());
}

TEST(KeyValueStoreFile, AnEmptyFileIsAFreshStore) {
    TempDir dir;
    // A file of zero bytes is a valid empty database to SQLite, so it must not be treated as the
    // truncated header case.
    WriteFile(dir.File("save.db"), "");
    {
        KeyValueStore store;
        EXPECT_EQ(store.Open(dir.Path()).mStatus, StoreOpenStatus::Opened);
        store.SetInt("k", 1);
    }
    KeyValueStore store;
    EXPECT_EQ(store.Open(dir.Path()).mStatus, StoreOpenStatus::Opened);
    EXPECT_EQ(store.GetInt("k"), 1);
}

TEST(KeyValueStoreFile, UnreadableRowsAreSkippedAndLeftInTheFile) {
    TempDir dir;
    MakeValidSave(dir, 2);
    const std::string path = dir.File("save.db");
    // Three bad rows: kind 7 with an ordinary value, a number above the int32 maximum of
    // 2147483647, and text where kind 0 expects a number. The statements rely on the column order
    // name, kind, value.
    RunSql(path,
           "INSERT INTO kv VALUES ('oddKind', 7, 1);"
           "INSERT INTO kv VALUES ('tooBig', 0, 5000000000);"
           "INSERT INTO kv VALUES ('textInt', 0, 'seven');");
    ScopedCapture log;
    {
        KeyValueStore store;
        ASSERT_EQ(store.Open(dir.Path()).mStatus, StoreOpenStatus::Opened);
        EXPECT_EQ(log->Count("is unreadable", LogLevel::Error), 3);
        EXPECT_FALSE(store.HasKey("oddKind"));
        EXPECT_FALSE(store.HasKey("tooBig"));
        // Key_0 and Key_1 from the prepared save; the unreadable rows are not counted.
        EXPECT_EQ(store.Count(), 2u);
        // Forces a write, which must leave the rows that were skipped on loading where they are.
        store.SetInt("Key_0", 1);
        store.SetInt("textInt", 8);  // setting a key replaces its bad row
    }
    // Read through SQLite itself, because the store would hide these rows again.
    EXPECT_EQ(CountRows(path, "name IN ('oddKind', 'tooBig')"), 2);
    EXPECT_EQ(CountRows(path, "name = 'textInt' AND value = 8"), 1);
}

TEST(KeyValueStoreFile, ASecondInstanceIsRefused) {
    TempDir dir;
    KeyValueStore first;
    ASSERT_EQ(first.Open(dir.Path()).mStatus, StoreOpenStatus::Opened);
    first.SetInt("k", 1);

    ScopedCapture log;
    KeyValueStore second;
    // Both stores live in one process, so the lock has to conflict between two opens of the same
    // process. POSIX record locks belong to the process and would let this through.
    StoreOpenResult result = second.Open(dir.Path());
    EXPECT_EQ(result.mStatus, StoreOpenStatus::Locked);
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.mMessage.find("Another instance"), std::string::npos) << result.mMessage;
    // The message names the process that holds the lock, which here is the test itself.
    EXPECT_NE(result.mMessage.find(std::to_string(getpid())), std::string::npos) << result.mMessage;
    EXPECT_FALSE(second.IsOpen());
    EXPECT_EQ(log->Count("Another instance", LogLevel::Error), 1);

    EXPECT_TRUE(first.Save());  // the first one is not disturbed
    first.Close();
    // The refused object is used again, so a failed Open must leave it able to try once more.
    ASSERT_EQ(second.Open(dir.Path()).mStatus, StoreOpenStatus::Opened);
    EXPECT_EQ(second.GetInt("k"), 1);
}

TEST(KeyValueStoreFile, AFolderThatCannotBeMadeFails) {
    TempDir dir;
    WriteFile(dir.File("plain"), "x");
    KeyValueStore store;
    // A path that runs through a regular file cannot become a folder, whatever the user's
    // permissions are.
    StoreOpenResult result = store.Open(dir.File("plain") + "/data");
    EXPECT_EQ(result.mStatus, StoreOpenStatus::Failed);
    EXPECT_FALSE(result.mMessage.empty());
    EXPECT_FALSE(store.IsOpen());
}

TEST(KeyValueStoreFile, MissingFolderIsCreated) {
    TempDir dir;
    KeyValueStore store;
    EXPECT_EQ(store.Open(dir.File("a/b/c")).mStatus, StoreOpenStatus::Opened);
    EXPECT_TRUE(fs::exists(dir.File("a/b/c/save.db")));
}

TEST(KeyValueStoreFile, SchemaVersionIsRecorded) {
    TempDir dir;
    MakeValidSave(dir, 1);
    sqlite3* db = nullptr;
    sqlite3_open(dir.File("save.db").c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr);
    // The version is read with plain SQLite calls, so the check does not depend on the store's own
    // loading code.
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), KeyValueStore::kSchemaVersion);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// The file is damaged behind the store's back while it runs. Memory still holds every value,
// so the save goes to a fresh file and nothing is lost.
TEST(KeyValueStoreFile, AFileDamagedWhileRunningIsReplacedByTheWholeMap) {
    TempDir dir;
    // 2000 values of 1500 bytes make about 3 MB.
    const int count = 2000;  // beyond SQLite's page cache, so pages are read again
    const std::string big(1500, 'v');
    // Creates a valid store without keys; the block below fills it and closes it again.
    MakeValidSave(dir, 0);
    {
        KeyValueStore store;
        store.Open(dir.Path());
        for (int i = 0; i < count; ++i) store.SetString("Key_" + std::to_string(i), big);
    }
    const std::string path = dir.File("save.db");
    ScopedCapture log;
    KeyValueStore store;
    ASSERT_EQ(store.Open(dir.Path()).mStatus, StoreOpenStatus::Opened);
    {
        std::string bytes = ReadFile(path);
        // Opening for both reading and writing keeps the file and its length, so the path still
        // names the file the store has open. A recreated file would take the replaced-file route
        // instead.
        std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
        // The first 4096 bytes, which hold the database header, are left alone.
        file.seekp(4096);
        std::string noise = RandomBytes(bytes.size() - 4096, 9);
        file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    store.SetString("Key_0", "changed");
    store.SetInt("added", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(log->Count("turned corrupt while saving", LogLevel::Error), 1);
    store.Close();

    int asideFiles = 0;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        // rfind with position 0 tests for a prefix, and the bool adds 0 or 1. A journal moved
        // along with the database also matches, hence the lower bound below.
        asideFiles += entry.path().filename().string().rfind("save.db.corrupt-", 0) == 0;
    }
    EXPECT_GE(asideFiles, 1);
    KeyValueStore reopened;
    ASSERT_EQ(reopened.Open(dir.Path()).mStatus, StoreOpenStatus::Opened);
    // The 2000 keys plus "added"; Key_0 was only changed.
    EXPECT_EQ(reopened.Count(), static_cast<size_t>(count) + 1);
    EXPECT_EQ(reopened.GetString("Key_0"), "changed");
    EXPECT_EQ(reopened.GetString("Key_1999"), big);
}

// A save deleted or replaced under a running game: the next write notices that the path no
// longer names the opened file and writes every value into a new store there.
TEST(KeyValueStoreFile, ADeletedOrReplacedFileIsWrittenAgainInFull) {
    // The word also appears in the expected log text and in the set-aside file name, so it has to
    // match the store's own wording.
    for (const std::string how : {"deleted", "replaced"}) {
        SCOPED_TRACE(how);
        TempDir dir;
        const std::string path = dir.File("save.db");
        ScopedCapture log;
        // Declared outside the store's block because the listener writes to it by reference,
        // possibly as late as the store's closing save.
        std::vector<bool> trouble;
        {
            KeyValueStore store;
            ASSERT_TRUE(store.Open(dir.Path()).Ok());
            store.SetTroubleListener(
                [&](bool failing, const std::string&) { trouble.push_back(failing); });
            for (int i = 0; i < 50; ++i) store.SetInt("Key_" + std::to_string(i), i);
            ASSERT_TRUE(store.Save());
            // On POSIX systems an open file lives on after its name is removed, so writes through
            // the old handle could succeed and still leave nothing at the path.
            fs::remove(path);
            if (how == "replaced") WriteFile(path, "someone else's file");
            // One key changes, yet the new file must hold all 50; Key_49, untouched since the
            // first save, shows this after reopening.
            store.SetInt("Key_0", 1000);
            EXPECT_TRUE(store.Save());
            EXPECT_EQ(log->Count("was " + how + " while the game ran", LogLevel::Warning), 1);
            store.SetInt("Key_1", 1001);  // later saves go on into the new file
            EXPECT_TRUE(store.Save());
        }
        // A write that succeeds by starting a new file is not reported as trouble.
        EXPECT_TRUE(trouble.empty());
        KeyValueStore reopened;
        ASSERT_EQ(reopened.Open(dir.Path()).mStatus, StoreOpenStatus::Opened);
        EXPECT_EQ(reopened.Count(), 50u);
        EXPECT_EQ(reopened.GetInt("Key_0"), 1000);
        EXPECT_EQ(reopened.GetInt("Key_1"), 1001);
        EXPECT_EQ(reopened.GetInt("Key_49"), 49);
        if (how == "replaced") {
            bool keptAside = false;
            for (const auto& entry : fs::directory_iterator(dir.Path())) {
                // Both the name and the bytes must match, so the stranger's file was moved and not
                // rewritten.
                keptAside |= entry.path().filename().string().rfind("save.db.replaced-", 0) == 0 &&
                             ReadFile(entry.path().string()) == "someone else's file";
            }
            EXPECT_TRUE(keptAside);
        }
    }
}

TEST(KeyValueStoreFile, AFolderRemovedWhileRunningIsMadeAgain) {
    TempDir dir;
    const std::string sub = dir.File("data");
    KeyValueStore store;
    ASSERT_TRUE(store.Open(sub).Ok());
    store.SetString("Global_Coin", "12");
    ASSERT_TRUE(store.Save());
    // Takes away the folder with everything in it, so the next save has to create the folder
    // before it can create the file.
    fs::remove_all(sub);
    store.SetString("Global_Coin", "13");
    EXPECT_TRUE(store.Save());
    store.Close();
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.Open(sub).Ok());
    EXPECT_EQ(reopened.GetString("Global_Coin"), "13");
}

// ---- the facade ----

TEST(Prefs, UsesMemoryUntilAStoreIsInstalled) {
    Prefs::Use(nullptr);
    Prefs::DeleteAll();
    Prefs::SetInt("p", 4);
    EXPECT_EQ(Prefs::GetInt("p"), 4);

    TempDir dir;
    {
        KeyValueStore store;
        store.Open(dir.Path());
        Prefs::Use(&store);
        // Installing a store does not copy the values held in memory so far.
        EXPECT_FALSE(Prefs::HasKey("p"));
        Prefs::SetString("s", "v");
        Prefs::SetFloat("f", 0.25f);
        EXPECT_EQ(store.GetString("s"), "v");
        EXPECT_TRUE(Prefs::Save());
        EXPECT_FALSE(store.HasPendingWrites());
        // Prefs works on the caller's store and does not copy it, so it must be detached before
        // the block ends and destroys that store.
        Prefs::Use(nullptr);
    }
    EXPECT_EQ(Prefs::GetInt("p"), 4);  // the memory store kept its value
    EXPECT_FALSE(Prefs::HasKey("s"));
    Prefs::DeleteKey("p");
    EXPECT_FALSE(Prefs::HasKey("p"));

    // The block above has closed the first store, which frees the lock for this one.
    KeyValueStore reopened;
    reopened.Open(dir.Path());
    EXPECT_EQ(reopened.GetFloat("f"), 0.25f);
}

}  // namespace
}  // namespace Platform

namespace Platform {
namespace {

// ---- telling the writes ----

TEST(KeyValueStoreWrites, EveryWriteToTheFileIsToldWithItsResult) {
    TempDir dir;
    KeyValueStore store;
    ASSERT_EQ(store.Open(dir.Path()).mStatus, StoreOpenStatus::Opened);
    std::vector<std::pair<bool, std::string>> told;
    // The listener captures told by reference, so it is removed below before the store closes.
    store.SetWriteListener(
        [&](bool ok, const std::string& error) { told.emplace_back(ok, error); });
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(told.empty()) << "nothing pending: nothing written, nothing told";
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Save());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].first);

    store.SetWriteFault(true);
    store.SetInt("a", 2);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    // One success and two failures: a failed write keeps its change pending, so the second Save
    // tries again and tells again.
    ASSERT_EQ(told.size(), 3u);
    EXPECT_FALSE(told[1].first);
    EXPECT_FALSE(told[1].second.empty()) << "a failure carries its reason";
    EXPECT_TRUE(store.HasPendingWrites()) << "the change waits for the next save";
    store.SetWriteFault(false);
    // No value is set after the fault ends, so this write consists of the change that failed
    // before.
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(told.back().first);
    store.SetWriteListener(nullptr);
    store.Close();

    KeyValueStore reopened;
    ASSERT_EQ(reopened.Open(dir.Path()).mStatus, StoreOpenStatus::Opened);
    EXPECT_EQ(reopened.GetInt("a"), 2) << "the change held back by the fault was written later";
}

TEST(KeyValueStoreWrites, AMemoryStoreTellsNothing) {
    KeyValueStore store;
    int told = 0;
    // Save succeeds here, but no file is written, so the listener has nothing to hear.
    store.SetWriteListener([&](bool, const std::string&) { ++told; });
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(told, 0);
}

TEST(KeyValueStoreWrites, PrefsFansTheInstalledStoresWritesOut) {
    TempDir dir;
    KeyValueStore store;
    ASSERT_EQ(store.Open(dir.Path()).mStatus, StoreOpenStatus::Opened);
    Platform::Prefs::Use(&store);
    int first = 0;
    int second = 0;
    // The subscription object keeps the listener registered; Reset ends it without touching the
    // other one.
    Platform::Subscription a =
        Platform::Prefs::AddWriteListener([&](bool ok, const std::string&) { first += ok; });
    Platform::Subscription b =
        Platform::Prefs::AddWriteListener([&](bool, const std::string&) { ++second; });
    Platform::Prefs::SetInt("k", 1);
    Platform::Prefs::Save();
    a.Reset();
    Platform::Prefs::SetInt("k", 2);
    Platform::Prefs::Save();
    b.Reset();
    // Detaching the store cuts it off from Prefs, and it also has to happen before store goes out
    // of scope.
    Platform::Prefs::Use(nullptr);
    store.SetInt("k", 3);
    store.Save();  // no longer installed: Prefs' listeners hear nothing
    // first hears the save of k = 1 and is then reset; second hears k = 1 and k = 2. The save of k
    // = 3 goes to the store directly and reaches neither.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

}  // namespace
}  // namespace Platform
