// The preference store beside another copy of the program, on a read-only directory and on a full disk.
// What another copy does runs in a child process with its own database connection; a store that must see
// the file system refuse it runs in a child that gives up root's permission override or may not grow files.

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/engine/storage/PreferenceStore.h"
#include "platform/lang/Log.h"
#include "tests/platform/engine/TemporaryDirectory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::TemporaryDirectory;

std::string ReadAll(int fd) {
    std::string out;
    char buffer[512];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    return out;
}

std::string Ended(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) != child) return "the child was lost";
    if (WIFSIGNALED(status)) return "the child died of signal " + std::to_string(WTERMSIG(status));
    return {};
}

// Runs `body` in a child process; returns what it reports (empty: all well) or how it died.
std::string InChild(const std::function<std::string()>& body) {
    int report[2];
    if (pipe(report) != 0) return "no pipe";
    pid_t child = fork();
    if (child < 0) return "no fork";
    if (child == 0) {
        close(report[0]);
        std::string problems;
        try {
            problems = body();
        } catch (const std::exception& e) {
            problems = std::string("threw ") + e.what();
        }
        for (size_t at = 0; at < problems.size();) {
            ssize_t n = write(report[1], problems.data() + at, problems.size() - at);
            if (n <= 0) break;
            at += static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(report[1]);
    std::string problems = ReadAll(report[0]);
    close(report[0]);
    std::string end = Ended(child);
    return problems + end;
}

// Another copy of the program: a child process that runs `hold` on the store's file, leaving its
// transaction and lock open, and runs `finish` once released (by Release, or by itself after
// `releaseAfterMs`).
class OtherCopy {
  public:
    OtherCopy(const fs::path& file, std::string hold, std::string finish, int releaseAfterMs = -1) {
        int ready[2];
        int release[2];
        if (pipe(ready) != 0 || pipe(release) != 0) throw std::runtime_error("no pipe");
        child_ = fork();
        if (child_ < 0) throw std::runtime_error("no fork");
        if (child_ == 0) {
            close(ready[0]);
            close(release[1]);
            sqlite3* db = nullptr;
            char status = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                                  sqlite3_exec(db, hold.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK
                              ? 'y'
                              : 'n';
            if (write(ready[1], &status, 1) != 1) _exit(2);
            pollfd wait{release[0], POLLIN, 0};
            poll(&wait, 1, releaseAfterMs);
            bool finished = sqlite3_exec(db, finish.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
            sqlite3_close(db);
            _exit(finished ? 0 : 3);
        }
        close(ready[1]);
        close(release[0]);
        release_ = release[1];
        char status = 'n';
        held_ = read(ready[0], &status, 1) == 1 && status == 'y';
        close(ready[0]);
    }
    ~OtherCopy() { Finish(); }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    bool Held() const { return held_; }
    /// Lets it finish and waits for it; true when its finishing statements worked.
    bool Finish() {
        if (release_ >= 0) {
            close(release_);
            release_ = -1;
        }
        if (child_ <= 0) return finished_;
        int status = 0;
        finished_ = waitpid(child_, &status, 0) == child_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        child_ = -1;
        return finished_;
    }

  private:
    pid_t child_ = -1;
    int release_ = -1;
    bool held_ = false;
    bool finished_ = false;
};

// Root passes every permission check; without the override a read-only directory is read-only to it too.
// Only the calling thread gives it up.
bool WithoutPermissionOverride() {
    if (geteuid() != 0) return true;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) return false;
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        data[cap / 32].effective &= ~(1u << (cap % 32));
    return syscall(SYS_capset, &header, data) == 0;
}

// A failed expectation in a child, collected as text for the parent to report.
struct Problems {
    std::string text;
    void Check(bool ok, const std::string& what) {
        if (!ok) text += "not so: " + what + "\n";
    }
};

void MakeGoodStore(const fs::path& dir) {
    PreferenceStore store(dir);
    store.SetInt("coins", 10);
    store.SetString("name", "Ada");
}

constexpr const char* InsertTheirs =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 101)"
    " INSERT INTO prefs SELECT CAST('theirs.' || i AS BLOB), 1, i FROM n;";

// Regression: a write that failed on the other copy's lock made the next Save rewrite the whole table from
// memory, deleting all 101 keys the other copy wrote, and Save returned true.
TEST(PreferenceStoreSharing, AWriteThatFailedOnAnotherCopysLockIsWrittenAloneBySave) {
    TemporaryDirectory dir;
    {
        PreferenceStore store(dir.Path());
        ASSERT_TRUE(store.SetInt("mine.before", 1));
        lang::LogCapture capture;
        {
            OtherCopy other(dir / PreferenceStore::FileName, "BEGIN IMMEDIATE;",
                            std::string(InsertTheirs) + "COMMIT;");
            ASSERT_TRUE(other.Held());
            EXPECT_FALSE(store.SetInt("coins", 7)) << "waits for the lock, then gives up";
            EXPECT_EQ(store.GetInt("coins"), 7);
            ASSERT_TRUE(other.Finish());
        }
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(capture.Count("failed storing a value (database is locked)"), 1u);
        EXPECT_EQ(capture.Records().size(), 1u);
    }
    PreferenceStore reopened(dir.Path());
    EXPECT_EQ(reopened.GetInt("coins"), 7);
    EXPECT_EQ(reopened.GetInt("mine.before"), 1);
    int theirs = 0;
    for (int i = 1; i <= 101; ++i) theirs += reopened.GetInt("theirs." + std::to_string(i), -1) == i;
    EXPECT_EQ(theirs, 101) << "the other copy's keys stay";
}

// Regression: the second copy started while the first was creating the store failed to create the table
// again and ran on memory only, losing every write of its session.
TEST(PreferenceStoreSharing, ACopyStartedWhileAnotherCreatesTheStoreWaitsAndUsesIt) {
    TemporaryDirectory dir;
    OtherCopy first(
        dir / PreferenceStore::FileName,
        "PRAGMA journal_mode = WAL; BEGIN IMMEDIATE;"
        "CREATE TABLE prefs(key BLOB PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
        "PRAGMA user_version = 1; INSERT INTO prefs VALUES(CAST('theirs' AS BLOB), 1, 5);",
        "COMMIT;", 300);
    ASSERT_TRUE(first.Held());
    lang::LogCapture capture;
    {
        PreferenceStore second(dir.Path());
        EXPECT_TRUE(second.IsPersistent());
        EXPECT_EQ(second.GetInt("theirs"), 5);
        EXPECT_TRUE(second.SetInt("mine", 6));
    }
    EXPECT_TRUE(first.Finish());
    EXPECT_TRUE(capture.Records().empty()) << capture.Messages().front();
    PreferenceStore reopened(dir.Path());
    EXPECT_EQ(reopened.GetInt("theirs"), 5);
    EXPECT_EQ(reopened.GetInt("mine"), 6);
}

// What a store that cannot be written must do: read the saved values, say so once, keep changes in memory
// and write them once the directory takes writes again.
struct RefusedCase {
    const char* name;
    std::function<bool(const fs::path& dir)> refuse;  ///< in the child, before the store opens
    std::function<void(const fs::path& dir)> allow;   ///< in the child, afterwards
    std::function<void(const fs::path& dir)> prepare = nullptr;
    int coinsRead = 10;
    bool logUnread = false;  ///< the write-ahead log cannot be read, and the log line says so
};

class RefusedStoreTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedStoreTest, ReadsTheSavedValuesAndWritesChangesOnceItCan) {
    const RefusedCase& c = GetParam();
    TemporaryDirectory dir;
    MakeGoodStore(dir.Path());
    if (c.prepare) c.prepare(dir.Path());
    const fs::path file = dir / PreferenceStore::FileName;

    const std::string note =
        c.logUnread ? " as of its last save (" + file.string() + "-wal could not be read)" : std::string();
    std::string report = InChild([&] {
        Problems p;
        if (!c.refuse(dir.Path())) return std::string("could not refuse writes");
        lang::LogCapture capture;
        PreferenceStore store(dir.Path());
        p.Check(store.GetInt("coins") == c.coinsRead,
                "coins read as saved, got " + std::to_string(store.GetInt("coins")));
        p.Check(store.GetString("name") == "Ada", "name read as saved");
        p.Check(!store.IsPersistent(), "not persistent");
        p.Check(!store.SetInt("coins", 11), "a set reports the value not stored");
        p.Check(store.GetInt("coins") == 11, "the set value is kept in memory");
        p.Check(!store.DeleteKey("name") && !store.HasKey("name"), "a delete is kept in memory");
        p.Check(!store.Save(), "Save reports the values not stored");
        auto messages = capture.Messages();
        const std::string expected =
            "The preference store " + file.string() + " could not be opened for writing (";
        p.Check(messages.size() == 1, "one log line, got " + std::to_string(messages.size()));
        if (!messages.empty()) {
            p.Check(messages[0].rfind(expected, 0) == 0, "the line names the file: " + messages[0]);
            p.Check(messages[0].find("); its values were read from it" + note +
                                     ", and changes are kept in memory until it can be written.") !=
                        std::string::npos,
                    "the line says what happens: " + messages[0]);
        }
        c.allow(dir.Path());
        p.Check(store.Save(), "Save writes the changes once it can");
        p.Check(store.IsPersistent(), "persistent once saved");
        p.Check(capture.Messages().size() == 1, "no more log lines");
        return p.text;
    });
    chmod(dir.Path().c_str(), 0700);
    EXPECT_EQ(report, "");

    PreferenceStore reopened(dir.Path());
    EXPECT_EQ(reopened.GetInt("coins"), 11);
    EXPECT_FALSE(reopened.HasKey("name"));
}

bool MakeReadOnly(const fs::path& dir) {
    return chmod(dir.c_str(), 0555) == 0 && WithoutPermissionOverride();
}

void MakeWritable(const fs::path& dir) {
    chmod(dir.c_str(), 0700);
}

bool MakeFilesUngrowable(const fs::path&) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 0;
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

void MakeFilesGrowable(const fs::path&) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// A change after the last save, left in the write-ahead log by a copy that was killed.
void LeaveAnUnsavedChange(const fs::path& dir) {
    TemporaryDirectory live;
    fs::copy_file(dir / PreferenceStore::FileName, live / PreferenceStore::FileName);
    PreferenceStore store(live.Path());
    store.SetInt("coins", 12);
    fs::copy_file(live / PreferenceStore::FileName, dir / PreferenceStore::FileName,
                  fs::copy_options::overwrite_existing);
    fs::copy_file(live / "prefs.sqlite-wal", dir / "prefs.sqlite-wal");
}

INSTANTIATE_TEST_SUITE_P(Refused, RefusedStoreTest,
                         ::testing::Values(RefusedCase{"ReadOnlyDirectory", MakeReadOnly, MakeWritable},
                                           RefusedCase{"ReadOnlyDirectoryWithAnUnsavedLog", MakeReadOnly,
                                                       MakeWritable, LeaveAnUnsavedChange, 10, true},
                                           RefusedCase{"FullDisk", MakeFilesUngrowable, MakeFilesGrowable},
                                           RefusedCase{"FullDiskWithAnUnsavedLog", MakeFilesUngrowable,
                                                       MakeFilesGrowable, LeaveAnUnsavedChange, 12}),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace engine
