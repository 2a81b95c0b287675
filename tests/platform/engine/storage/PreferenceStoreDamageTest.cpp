/*
 * Checks what PreferenceStore does when its database file is damaged, cannot be opened, or stops
 * taking writes. Helpers build a good store in a temporary directory and then spoil it with SQL or
 * raw bytes; the tests open a store on the result and compare return values, log records and the
 * files left on disk. Most claims are proved by a second store opened after the first is closed,
 * since only that shows what reached the file. The names of files set aside contain the time, so
 * those tests pin the clock before opening a store. The write failures come from a wrapper around
 * SQLite's default file layer, which must be registered before the store opens and outlive it.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/storage/PreferenceStore.h"
#include "platform/lang/Clock.h"
#include "platform/lang/Log.h"
#include "tests/platform/engine/TemporaryDirectory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;
using test::TemporaryDirectory;
using test::WriteFileBytes;

// 2026-03-14T15:16:17Z, the time the damaged file is stamped with.
int64_t PinnedTicks() {
    using namespace std::chrono;
    auto t = sys_days{year{2026} / 3 / 14} + hours{15} + minutes{16} + seconds{17};
    return lang::UnixEpochTicks + duration_cast<seconds>(t.time_since_epoch()).count() * lang::TicksPerSecond;
}
// The same instant as PinnedTicks, spelled as it appears in the name of a file set aside; change
// the two together.
constexpr const char* PinnedStamp = "20260314T151617Z";

// Runs statements on a connection of its own, opening the file or creating it if absent. An ASSERT
// here leaves only this helper, so the calling test carries on after a failed open.
void Sql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    // SQLite allocated the message, so SQLite's own free must release it; a null pointer is
    // accepted when there was no error.
    sqlite3_free(error);
    sqlite3_close(db);
}

// A store with a few values, closed, so the file alone holds them.
void MakeGoodStore(const fs::path& dir, int strings = 0) {
    PreferenceStore store(dir);
    store.SetInt("coins", 10);
    store.SetFloat("volume", 0.5f);
    store.SetString("name", "Ada");
    // Values of 200 characters make the file grow: 300 of them hold 60000 bytes, well past the
    // eight pages that CorruptPages needs. The letter cycles, so i = 27 gives 'a' + 1, a run of
    // 'b'.
    for (int i = 0; i < strings; ++i)
        store.SetString("filler" + std::to_string(i), std::string(200, 'a' + i % 26));
}

// A good store edited afterwards by `sql`, as another program might.
std::function<void(const fs::path&)> GoodStoreThen(std::string sql) {
    // The statements are captured by value because the returned function runs much later, when the
    // test runs, after the parameter is gone.
    return [sql](const fs::path& dir) {
        MakeGoodStore(dir);
        Sql(dir / PreferenceStore::FileName, sql);
    };
}

// The whole log line, so that a change in its wording fails the tests. The prefix cases cut it at
// "); it was moved", which must therefore stay in this text.
std::string ExpectedDamageMessage(const fs::path& file, const std::string& cause,
                                  const std::string& movedTo) {
    return "The preference store " + file.string() + " could not be read (" + cause + "); it was moved to " +
           movedTo + " and a new store was started.";
}

// One way to spoil a store. `damage` gets an empty directory and must leave a non-empty database
// file with no write-ahead log beside it; the test asserts both before it opens the store.
struct DamageCase {
    const char* name;
    std::function<void(const fs::path& dir)> damage;
    // The text expected between the parentheses of the log line, or only its beginning when
    // causeIsPrefix is set.
    std::string cause;
    bool causeIsPrefix = false;  // the rest is the database's own report, which may change between versions
};

// Fills pages 3 to 8 of the file with a pattern, leaving the header page readable.
void CorruptPages(const fs::path& file) {
    std::string bytes = ReadFileBytes(file);
    // The loop below writes up to offset 32767, so a shorter file would be indexed past its end.
    // The offsets take pages to be 4096 bytes.
    ASSERT_GT(bytes.size(), 8u * 4096u);
    // Starts at offset 8192, the third page. There i * 7 is 57344, whose low byte is 0, so the
    // first byte written is 0x5a and the next is 0x5a ^ 7 = 0x5d.
    for (size_t i = 2 * 4096; i < 8 * 4096; ++i) bytes[i] = static_cast<char>(0x5a ^ (i * 7));
    WriteFileBytes(file, bytes);
}

class DamagedStoreTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedStoreTest, IsMovedAsideReportedOnceAndAFreshStoreStarts) {
    TemporaryDirectory dir;
    fs::path file = dir / PreferenceStore::FileName;
    GetParam().damage(dir.Path());
    // With a log present, part of the content would live outside the main file, and comparing that
    // file alone would prove less.
    ASSERT_FALSE(fs::exists(dir / "prefs.sqlite-wal"));
    const std::string badBytes = ReadFileBytes(file);
    ASSERT_FALSE(badBytes.empty());
    const fs::path movedTo = dir / (std::string("prefs.sqlite.damaged-") + PinnedStamp);

    // The clock has to be pinned before the store opens, because opening is when the damaged file
    // is moved and named.
    lang::ManualClock clock(PinnedTicks());
    lang::ScopedClock scopedClock(clock);
    {
        // Capturing starts before the store is constructed, since the report is made while it
        // opens.
        lang::LogCapture capture;
        PreferenceStore store(dir.Path());
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_FALSE(store.HasKey("coins"));
        EXPECT_FALSE(store.HasKey("name"));
        EXPECT_TRUE(store.SetInt("fresh", 1));

        auto records = capture.Records();
        // ASSERT rather than EXPECT, because the lines below index records[0].
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].level, lang::LogLevel::Error);
        EXPECT_EQ(records[0].category, PreferenceStore::LogCategory);
        const std::string expected = ExpectedDamageMessage(file, GetParam().cause, movedTo.string());
        if (!GetParam().causeIsPrefix) {
            EXPECT_EQ(records[0].message, expected);
        } else {
            // Splits the expected line around the open-ended part of the cause. For "integrity
            // check: " the head ends right after those words and the tail starts at "); it was
            // moved", so whatever SQLite reports between them is accepted.
            const std::string head = expected.substr(0, expected.find("); it was moved"));
            const std::string tail = expected.substr(head.size());
            EXPECT_EQ(records[0].message.substr(0, head.size()), head);
            EXPECT_TRUE(records[0].message.ends_with(tail)) << records[0].message;
        }
    }
    // Compared with == inside EXPECT_TRUE so that a failure prints the message and not thousands
    // of raw bytes.
    EXPECT_TRUE(ReadFileBytes(movedTo) == badBytes) << "the damaged file must be kept as it was";

    lang::LogCapture capture;
    PreferenceStore reopened(dir.Path());
    EXPECT_EQ(reopened.GetInt("fresh"), 1);
    // The streamed part is evaluated only when the expectation fails, and then there is a first
    // message to show.
    EXPECT_TRUE(capture.Records().empty()) << capture.Messages().front();
    EXPECT_TRUE(ReadFileBytes(movedTo) == badBytes);
}

// The cases run from a file that is no database, through wrong tables and versions, to single bad
// rows. For the range case, 1 << 40 is 1099511627776, more than 32 bits can hold. The last
// argument turns `name` into part of the test's name, so names must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedStoreTest,
    ::testing::Values(
        DamageCase{"GarbageBytes",
                   [](const fs::path& dir) {
                       std::string garbage;
                       for (int i = 0; i < 512; ++i) garbage += "not a database \x01\xfe ";
                       WriteFileBytes(dir / PreferenceStore::FileName, garbage);
                   },
                   "checking: file is not a database"},
        DamageCase{"CorruptPages",
                   [](const fs::path& dir) {
                       // The 300 filler strings are needed to pass the size check in CorruptPages.
                       MakeGoodStore(dir, 300);
                       CorruptPages(dir / PreferenceStore::FileName);
                   },
                   "integrity check: ", true},
        DamageCase{
            "AnotherProgramsDatabase",
            [](const fs::path& dir) { Sql(dir / PreferenceStore::FileName, "CREATE TABLE scores(x, y);"); },
            "no preference table"},
        DamageCase{"OtherColumns",
                   [](const fs::path& dir) {
                       // The version is set to 1, the value a good store carries, so the columns
                       // are what gives this file away and not its version.
                       Sql(dir / PreferenceStore::FileName,
                           "CREATE TABLE prefs(name TEXT, v); INSERT INTO prefs VALUES('coins', 3);"
                           "PRAGMA user_version = 1;");
                   },
                   "unexpected preference table columns: name v "},
        DamageCase{"UnknownFormatVersion", GoodStoreThen("PRAGMA user_version = 2;"),
                   "unknown format version 2"},
        DamageCase{"UnknownValueType",
                   GoodStoreThen("UPDATE prefs SET type = 9 WHERE key = CAST('coins' AS BLOB);"),
                   "a row of unexpected form"},
        DamageCase{"IntOutOfRange", GoodStoreThen("UPDATE prefs SET value = 1 << 40 WHERE type = 1;"),
                   "a row of unexpected form"},
        DamageCase{"StringStoredAsNull", GoodStoreThen("UPDATE prefs SET value = NULL WHERE type = 3;"),
                   "a row of unexpected form"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// Regression: a second damaged file within the same second must not replace the first one set aside.
TEST(DamagedStore, ASecondDamagedFileInTheSameSecondIsKeptBesideTheFirst) {
    TemporaryDirectory dir;
    lang::ManualClock clock(PinnedTicks());
    lang::ScopedClock scopedClock(clock);
    lang::LogCapture capture;
    for (const char* bytes : {"first damaged file", "second damaged file"}) {
        // The second pass writes over the fresh store that the first pass left, while the clock
        // stands still. The differing ends tell the two files apart afterwards.
        WriteFileBytes(dir / PreferenceStore::FileName, std::string(4096, '#') + bytes);
        PreferenceStore store(dir.Path());
    }
    std::string base = std::string("prefs.sqlite.damaged-") + PinnedStamp;
    EXPECT_EQ(ReadFileBytes(dir / base), std::string(4096, '#') + "first damaged file");
    EXPECT_EQ(ReadFileBytes(dir / (base + "-1")), std::string(4096, '#') + "second damaged file");
    EXPECT_EQ(capture.Count("could not be read"), 2u);
    // The plain name is a prefix of the one ending in "-1", so counting it would match both
    // reports; the longer name can appear only in the second.
    EXPECT_EQ(capture.Count((dir / (base + "-1")).string()), 1u);
}

// Regression: the write-ahead log of a damaged file goes with it; left behind, it would be replayed into
// the new store and bring back pages of the old one.
TEST(DamagedStore, ItsWriteAheadLogIsMovedWithIt) {
    TemporaryDirectory live;
    TemporaryDirectory dir;
    std::string log;
    {
        // Values in the database file, then a change that only reaches the log, copied while the store is
        // open.
        MakeGoodStore(live.Path(), 300);
        PreferenceStore store(live.Path());
        ASSERT_TRUE(store.SetString("filler5", std::string(200, '#')));
        // Must be read while the store is open: closing the last connection to a database normally
        // copies the log into the file and deletes it.
        log = ReadFileBytes(live / "prefs.sqlite-wal");
        fs::copy_file(live / PreferenceStore::FileName, dir / PreferenceStore::FileName);
    }
    ASSERT_FALSE(log.empty());
    WriteFileBytes(dir / "prefs.sqlite-wal", log);
    // Spoils only the main file. The log beside it stays intact, so it could be replayed if it
    // were left where it is.
    CorruptPages(dir / PreferenceStore::FileName);
    const std::string badBytes = ReadFileBytes(dir / PreferenceStore::FileName);

    lang::ManualClock clock(PinnedTicks());
    lang::ScopedClock scopedClock(clock);
    // Stays active over both stores below, so the final count of one record also proves that
    // reopening logs nothing.
    lang::LogCapture capture;
    {
        PreferenceStore store(dir.Path());
        EXPECT_TRUE(store.IsPersistent());
        // filler5 is the key changed in the log, so finding it here would mean that old pages came
        // back.
        EXPECT_FALSE(store.HasKey("filler5"));
        EXPECT_FALSE(store.HasKey("coins"));
        EXPECT_TRUE(store.SetInt("new", 1));
    }
    PreferenceStore reopened(dir.Path());
    EXPECT_FALSE(reopened.HasKey("filler5"));
    EXPECT_EQ(reopened.GetInt("new"), 1);
    std::string base = std::string("prefs.sqlite.damaged-") + PinnedStamp;
    EXPECT_TRUE(ReadFileBytes(dir / base) == badBytes);
    // The suffix follows the new name, which is where SQLite looks for the log of a database
    // called `base`, so the pair still belongs together.
    EXPECT_TRUE(ReadFileBytes(dir / (base + "-wal")) == log);
    EXPECT_EQ(capture.Count("could not be read"), 1u);
    EXPECT_EQ(capture.Records().size(), 1u);
}

// One obstacle that keeps the database from being opened. `block` sets it up inside the temporary
// directory, and `blocker` is checked at the end to still exist.
struct UnavailableCase {
    const char* name;
    std::function<fs::path(const fs::path& dir)> block;  // returns the directory to open
    fs::path blocker;                                    // what is in the way, relative to the directory
};

class UnavailableStoreTest : public ::testing::TestWithParam<UnavailableCase> {};

// A store that cannot be opened says so once, keeps values for the session, reports every write as not
// stored, and touches nothing on disk.
TEST_P(UnavailableStoreTest, KeepsValuesInMemoryAndReportsWritesAsNotStored) {
    TemporaryDirectory dir;
    fs::path target = GetParam().block(dir.Path());
    lang::LogCapture capture;
    // Held in an optional so that the test can destroy the store at a chosen moment and read what
    // it logs on closing, while the capture and the directory still exist.
    std::optional<PreferenceStore> kept(std::in_place, target);
    PreferenceStore& store = *kept;
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_FALSE(store.SetInt("coins", 5));
    EXPECT_FALSE(store.SetString("name", "Ada"));
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_EQ(store.GetString("name"), "Ada");
    // False means the deletion was not stored; it still takes effect in memory, as the next line
    // shows.
    EXPECT_FALSE(store.DeleteKey("name"));
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_FALSE(store.Save());

    auto records = capture.Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].level, lang::LogLevel::Error);
    // rfind with position 0 can match only at the start, so a result of 0 means the message begins
    // with this text. The reason SQLite gives comes after it and is left unchecked.
    EXPECT_EQ(
        records[0].message.rfind("The preference store " + (target / PreferenceStore::FileName).string() +
                                     " could not be opened (",
                                 0),
        0u)
        << records[0].message;
    EXPECT_NE(records[0].message.find("); changes are kept in memory until it can be written."),
              std::string::npos);
    kept.reset();
    // Three writes were made but to two keys: "name" was set and then deleted. The line is
    // expected to say 2.
    EXPECT_EQ(capture.Messages().back(), "The preference store " +
                                             (target / PreferenceStore::FileName).string() +
                                             " is closed with 2 changes it could not write; they are lost.");
    EXPECT_TRUE(fs::exists(dir / GetParam().blocker)) << "what is in the way stays";
    for (const auto& entry : fs::recursive_directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();
}

// In the first case a regular file stands where a parent directory is needed; in the second a
// directory has the database's own name, so the file cannot be opened.
INSTANTIATE_TEST_SUITE_P(Unavailable, UnavailableStoreTest,
                         ::testing::Values(UnavailableCase{"FileInTheWay",
                                                           [](const fs::path& dir) {
                                                               WriteFileBytes(dir / "blocker", "x");
                                                               return dir / "blocker" / "data";
                                                           },
                                                           "blocker"},
                                           UnavailableCase{"DatabaseNameIsADirectory",
                                                           [](const fs::path& dir) {
                                                               fs::create_directories(
                                                                   dir / "data" / PreferenceStore::FileName);
                                                               return dir / "data";
                                                           },
                                                           fs::path("data") / PreferenceStore::FileName}),
                         [](const ::testing::TestParamInfo<UnavailableCase>& info) {
                             return std::string(info.param.name);
                         });

// The real file system, except that writes fail as on a full disk while `failWrites` is set.
class FullDiskFileSystem {
  public:
    // Copies the default file layer, replaces its name, file size and open function, and registers
    // the copy as the default. Connections opened from then on pass through it without naming it,
    // so it must be constructed before the store. Calls on paths, such as deleting, keep the
    // base's functions.
    FullDiskFileSystem() {
        base_ = sqlite3_vfs_find(nullptr);
        vfs_ = *base_;
        vfs_.zName = "full-disk-test";
        // SQLite allocates this many bytes per open file: the wrapper first, then room for the
        // base layer's own file object, which Open places there.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + base_->szOsFile;
        vfs_.xOpen = &Open;
        vfs_.pNext = nullptr;
        Methods().iVersion = 3;
        sqlite3_vfs_register(&vfs_, 1);
    }
    // Makes the base layer the default again. Stores using this object must be closed first, so
    // tests declare the disk before the store and let reverse destruction order do it.
    ~FullDiskFileSystem() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(base_, 1);
    }
    // SQLite keeps the address of vfs_, so a copy would not be the registered object.
    FullDiskFileSystem(const FullDiskFileSystem&) = delete;
    FullDiskFileSystem& operator=(const FullDiskFileSystem&) = delete;

    void FailWrites(bool fail) { failWrites_ = fail; }

  private:
    // `base` must stay the first member: SQLite hands over a sqlite3_file pointer, which is cast
    // to File.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
    static const sqlite3_io_methods* M(sqlite3_file* f) { return Real(f)->pMethods; }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        // SQLite passes back the address of vfs_, which is a member; subtracting its offset gives
        // the object that contains it.
        auto* self = reinterpret_cast<FullDiskFileSystem*>(reinterpret_cast<char*>(vfs) -
                                                           offsetof(FullDiskFileSystem, vfs_));
        File* f = reinterpret_cast<File*>(file);
        f->real = reinterpret_cast<sqlite3_file*>(f + 1);
        // The base layer is passed its own structure, not the copy, and opens its file in the
        // space behind the wrapper.
        int rc = self->base_->xOpen(self->base_, name, f->real, flags, outFlags);
        // SQLite calls xClose whenever pMethods is set, even after a failed open. Copying whether
        // the base set it makes the close reach the base exactly when it expects one.
        f->base.pMethods = f->real->pMethods ? &Methods() : nullptr;
        return rc;
    }

    // The table is filled by position, so the entries must keep the order of sqlite3_io_methods.
    // Everything is forwarded to the real file except xWrite.
    static sqlite3_io_methods& Methods() {
        static sqlite3_io_methods m = {
            3,
            [](sqlite3_file* f) {
                int rc = M(f)->xClose(Real(f));
                return rc;
            },
            [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return M(f)->xRead(Real(f), b, n, o); },
            [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
                // Fails before touching the file, so nothing is partly written. Reads, locks and
                // shared memory go on working, which leaves the database readable as on a full
                // disk.
                return failWrites_ ? SQLITE_FULL : M(f)->xWrite(Real(f), b, n, o);
            },
            [](sqlite3_file* f, sqlite3_int64 s) { return M(f)->xTruncate(Real(f), s); },
            [](sqlite3_file* f, int fl) { return M(f)->xSync(Real(f), fl); },
            [](sqlite3_file* f, sqlite3_int64* s) { return M(f)->xFileSize(Real(f), s); },
            [](sqlite3_file* f, int l) { return M(f)->xLock(Real(f), l); },
            [](sqlite3_file* f, int l) { return M(f)->xUnlock(Real(f), l); },
            [](sqlite3_file* f, int* r) { return M(f)->xCheckReservedLock(Real(f), r); },
            [](sqlite3_file* f, int op, void* a) { return M(f)->xFileControl(Real(f), op, a); },
            [](sqlite3_file* f) { return M(f)->xSectorSize(Real(f)); },
            [](sqlite3_file* f) { return M(f)->xDeviceCharacteristics(Real(f)); },
            [](sqlite3_file* f, int p, int s, int e, void volatile** a) {
                return M(f)->xShmMap(Real(f), p, s, e, a);
            },
            [](sqlite3_file* f, int o, int n, int fl) { return M(f)->xShmLock(Real(f), o, n, fl); },
            [](sqlite3_file* f) { M(f)->xShmBarrier(Real(f)); },
            [](sqlite3_file* f, int d) { return M(f)->xShmUnmap(Real(f), d); },
            [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return M(f)->xFetch(Real(f), o, n, p); },
            [](sqlite3_file* f, sqlite3_int64 o, void* p) { return M(f)->xUnfetch(Real(f), o, p); },
        };
        return m;
    }

    sqlite3_vfs* base_ = nullptr;
    sqlite3_vfs vfs_{};
    // Static because the write callback receives only a file, not the object; it is therefore
    // shared by all instances.
    static inline std::atomic<bool> failWrites_{false};
};

TEST(PreferenceStoreWrites, AFailedWriteIsReportedOnceKeptInMemoryAndWrittenBySave) {
    TemporaryDirectory dir;
    {
        FullDiskFileSystem disk;
        PreferenceStore store(dir.Path());
        ASSERT_TRUE(store.IsPersistent());
        ASSERT_TRUE(store.SetInt("before", 1));

        lang::LogCapture capture;
        // Set only after the store is open and "before" is stored, so the failure hits a working
        // store and not its creation.
        disk.FailWrites(true);
        EXPECT_FALSE(store.SetInt("coins", 2));
        EXPECT_FALSE(store.SetString("name", "Ada"));
        EXPECT_FALSE(store.DeleteKey("before"));
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(store.GetInt("coins"), 2);
        EXPECT_EQ(store.GetString("name"), "Ada");
        EXPECT_FALSE(store.HasKey("before"));
        auto records = capture.Records();
        ASSERT_EQ(records.size(), 1u) << "a run of failures is logged once";
        EXPECT_EQ(records[0].level, lang::LogLevel::Error);
        EXPECT_EQ(records[0].message,
                  "The preference store " + (dir / PreferenceStore::FileName).string() +
                      " failed storing a value (database or disk is full); values are kept in "
                      "memory and the next Save tries again.");

        disk.FailWrites(false);
        // Writes work again, and the changes kept from the failed calls must reach the file too,
        // not just this one.
        EXPECT_TRUE(store.SetInt("later", 3));
        EXPECT_TRUE(store.Save());
    }
    // The wrapper is gone by now, so this reads through the real file layer what was truly stored.
    PreferenceStore reopened(dir.Path());
    EXPECT_EQ(reopened.GetInt("coins"), 2);
    EXPECT_EQ(reopened.GetString("name"), "Ada");
    EXPECT_FALSE(reopened.HasKey("before"));
    EXPECT_EQ(reopened.GetInt("later"), 3);
}

// Changes kept after a failed write reach the database in order: a DeleteAll that failed is not undone by
// the write that succeeds next, and does not wipe what came after it.
TEST(PreferenceStoreWrites, AFailedDeleteAllIsWrittenBeforeTheChangesAfterIt) {
    TemporaryDirectory dir;
    {
        FullDiskFileSystem disk;
        PreferenceStore store(dir.Path());
        ASSERT_TRUE(store.SetInt("old", 1));
        lang::LogCapture capture;
        disk.FailWrites(true);
        EXPECT_FALSE(store.DeleteAll());
        EXPECT_FALSE(store.SetInt("kept", 2));
        disk.FailWrites(false);
        // There is no Save here, so this write must carry the kept changes with it. In order, they
        // clear "old", then store "kept" = 2 and "later" = 3. Without the kept DeleteAll "old"
        // would survive, and with it applied last "kept" would be lost.
        EXPECT_TRUE(store.SetInt("later", 3));
    }
    PreferenceStore reopened(dir.Path());
    EXPECT_FALSE(reopened.HasKey("old"));
    EXPECT_EQ(reopened.GetInt("kept"), 2);
    EXPECT_EQ(reopened.GetInt("later"), 3);
}

}  // namespace
}  // namespace engine
