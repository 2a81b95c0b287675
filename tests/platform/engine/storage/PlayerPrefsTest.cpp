/*
 * Checks that PlayerPrefs keeps typed values under string keys and that they outlive the process
 * that wrote them. Most cases write, close and reopen the store on the same temporary directory
 * and then read, so the answers must come from the file. Others go further and kill the writing
 * process, or open a copy of the database file alone. PlayerPrefs is static state shared by all
 * cases, so each one has to leave it closed.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/engine/storage/PreferenceStore.h"
#include "platform/engine/storage/UserDataDirectory.h"
#include "platform/lang/Log.h"
#include "tests/platform/engine/TemporaryDirectory.h"

namespace engine {
namespace {

using namespace std::string_literals;

class PlayerPrefsTest : public ::testing::Test {
  protected:
    void SetUp() override { PlayerPrefs::Open(dir_.Path()); }
    void TearDown() override { PlayerPrefs::Close(); }
    // Closing drops what the store holds in memory; reads after this call show what actually
    // reached the directory.
    void Reopen() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(dir_.Path());
    }

    // Outlives TearDown, so the store is closed before its directory object is destroyed.
    test::TemporaryDirectory dir_;
};

// A key with a value of one of the three types PlayerPrefs can store. The alternative held by the
// variant decides which setter and getter are used.
struct Stored {
    std::string key;
    std::variant<int32_t, float, std::string> value;
};

// Edges of each type: extremes, signed zero, NaN, empty and non-text bytes, keys of any bytes.
const std::vector<Stored>& Edges() {
    // The s suffix matters for text with a NUL inside: "a\0b\xff\xfe\x80"s is six bytes long,
    // whereas a plain literal would be cut to "a" on conversion to std::string.
    static const std::vector<Stored> cases = {
        {"int.zero", int32_t{0}},
        {"int.min", std::numeric_limits<int32_t>::min()},
        {"int.max", std::numeric_limits<int32_t>::max()},
        {"int.minusOne", int32_t{-1}},
        {"float.half", 1.5f},
        {"float.negativeZero", -0.0f},
        {"float.nan", std::numeric_limits<float>::quiet_NaN()},
        {"float.infinity", -std::numeric_limits<float>::infinity()},
        {"float.denormal", std::numeric_limits<float>::denorm_min()},
        {"float.max", std::numeric_limits<float>::max()},
        {"string.empty", ""s},
        {"string.plain", "hello"s},
        {"string.utf8", "Grüße, 世界 ✓"s},
        {"string.bytes", "a\0b\xff\xfe\x80"s},
        {"string.long", std::string(100000, 'x')},
        {""s, "empty key"s},
        {"key\0with nul"s, int32_t{7}},
        {"key with 'quotes'; DROP TABLE prefs; --", int32_t{8}},
        {"ключ", 2.25f},
    };
    return cases;
}

void SetStored(const Stored& s) {
    // The variant holds exactly one alternative, so exactly one of the three branches runs and
    // sets this.
    bool stored = false;
    if (auto i = std::get_if<int32_t>(&s.value)) stored = PlayerPrefs::SetInt(s.key, *i);
    if (auto f = std::get_if<float>(&s.value)) stored = PlayerPrefs::SetFloat(s.key, *f);
    if (auto t = std::get_if<std::string>(&s.value)) stored = PlayerPrefs::SetString(s.key, *t);
    EXPECT_TRUE(stored) << s.key;
}

// Reads with a default that differs from every stored value, so "absent" cannot pass for "stored".
void ExpectStored(const Stored& s) {
    EXPECT_TRUE(PlayerPrefs::HasKey(s.key));
    if (auto i = std::get_if<int32_t>(&s.value)) {
        EXPECT_EQ(PlayerPrefs::GetInt(s.key, 12345), *i);
    } else if (auto f = std::get_if<float>(&s.value)) {
        // Compares bits, not values: NaN is not equal to itself, and == would accept 0.0 where
        // -0.0 was stored.
        EXPECT_EQ(std::bit_cast<uint32_t>(PlayerPrefs::GetFloat(s.key, 12345.0f)),
                  std::bit_cast<uint32_t>(*f));
    } else {
        EXPECT_EQ(PlayerPrefs::GetString(s.key, "default"), std::get<std::string>(s.value));
    }
}

TEST_F(PlayerPrefsTest, ValuesOfEachTypeSurviveClosingAndReopening) {
    for (const Stored& s : Edges()) SetStored(s);
    Reopen();
    for (const Stored& s : Edges()) {
        SCOPED_TRACE("key '" + s.key + "'");
        ExpectStored(s);
    }
}

TEST_F(PlayerPrefsTest, OverwrittenValuesReadBackTheLastOneAfterReopening) {
    PlayerPrefs::SetInt("level", 1);
    PlayerPrefs::SetInt("level", 2);
    PlayerPrefs::SetString("name", "first");
    PlayerPrefs::SetString("name", "second");
    // The values are read only after reopening, so a store that updated its memory but left the
    // first write in the file would fail.
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "second");
}

TEST_F(PlayerPrefsTest, ReadingAnotherTypeGivesTheDefault) {
    PlayerPrefs::SetInt("int", 5);
    PlayerPrefs::SetFloat("float", 2.5f);
    // Text that looks like a number, to show that GetInt does not convert it: the read below gives
    // -1, not 7.
    PlayerPrefs::SetString("string", "7");
    // The first round reads values as just set, the second as loaded from the file. The type must
    // be remembered in both.
    for (bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "after reopening" : "in memory");
        if (reopened) Reopen();
        EXPECT_EQ(PlayerPrefs::GetFloat("int", -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
        EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetString("float", "d"), "d");
        EXPECT_EQ(PlayerPrefs::GetInt("string", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetFloat("string", -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetInt("absent", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetFloat("absent", -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetString("absent", "d"), "d");
    }
}

TEST_F(PlayerPrefsTest, SettingAnotherTypeReplacesTheValue) {
    PlayerPrefs::SetInt("k", 1);
    PlayerPrefs::SetString("k", "text");
    Reopen();
    // A key holds a single value whatever its type, so the integer must not reappear beside the
    // text.
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "text");
}

TEST_F(PlayerPrefsTest, DeleteKeyRemovesOnlyThatKeyAndStaysDeleted) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "");
    PlayerPrefs::SetFloat("c", 3.0f);
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));  // an empty string is a value
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));

    PlayerPrefs::SetInt("", 4);

    EXPECT_TRUE(PlayerPrefs::DeleteKey("b"));
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(PlayerPrefs::DeleteKey("missing"));
    // A default string_view has a null data pointer and length 0. It must match the key "" set
    // above, which was given with a real pointer.
    EXPECT_TRUE(PlayerPrefs::DeleteKey(std::string_view()));  // the empty key, given without any bytes
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey(""));
    EXPECT_EQ(PlayerPrefs::GetString("b", "gone"), "gone");
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("c"), 3.0f);
}

TEST_F(PlayerPrefsTest, DeleteAllRemovesEveryKeyAndLaterWritesStillPersist) {
    for (const Stored& s : Edges()) SetStored(s);
    EXPECT_TRUE(PlayerPrefs::DeleteAll());
    for (const Stored& s : Edges()) EXPECT_FALSE(PlayerPrefs::HasKey(s.key)) << s.key;
    // Written to the emptied store without reopening it first, so DeleteAll must leave it usable.
    PlayerPrefs::SetInt("after", 9);
    Reopen();
    // The second pass shows that the keys are gone from the file too, not just from memory.
    for (const Stored& s : Edges()) EXPECT_FALSE(PlayerPrefs::HasKey(s.key)) << s.key;
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 9);
}

TEST_F(PlayerPrefsTest, FourThreadsWritingAThousandKeysEachLoseNothing) {
    constexpr int Threads = 4;
    constexpr int Keys = 1000;
    auto key = [](int t, int i) { return "thread" + std::to_string(t) + ".key" + std::to_string(i); };
    std::vector<std::thread> writers;
    for (int t = 0; t < Threads; ++t) {
        // t is captured by value because the loop goes on changing it; key can be taken by
        // reference because all threads are joined before it goes out of scope.
        writers.emplace_back([t, &key] {
            for (int i = 0; i < Keys; ++i) {
                // Mixed types, and a read of the key just written, so reads and writes interleave.
                if (i % 3 == 0)
                    PlayerPrefs::SetInt(key(t, i), t * Keys + i);
                else if (i % 3 == 1)
                    PlayerPrefs::SetFloat(key(t, i), static_cast<float>(t * Keys + i));
                else
                    PlayerPrefs::SetString(key(t, i), std::to_string(t * Keys + i));
                PlayerPrefs::HasKey(key(t, i));
            }
        });
    }
    for (auto& w : writers) w.join();

    for (bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "after reopening" : "in memory");
        if (reopened) Reopen();
        // Counts mismatches instead of asserting on each key, so a failure gives one number for
        // each round and not up to 4000 messages.
        int lost = 0;
        for (int t = 0; t < Threads; ++t) {
            for (int i = 0; i < Keys; ++i) {
                // Each key has its own number, thread 2 with key 5 giving 2005. The largest is
                // 3999, which a float holds exactly, so == is reliable, and -1 is never a written
                // value.
                int v = t * Keys + i;
                bool ok = i % 3 == 0   ? PlayerPrefs::GetInt(key(t, i), -1) == v
                          : i % 3 == 1 ? PlayerPrefs::GetFloat(key(t, i), -1.0f) == static_cast<float>(v)
                                       : PlayerPrefs::GetString(key(t, i)) == std::to_string(v);
                if (!ok) ++lost;
            }
        }
        EXPECT_EQ(lost, 0);
    }
}

// The child writes and is killed the moment the setter returns: no Save, no close, no exit handlers.
TEST_F(PlayerPrefsTest, AWriteSurvivesTheProcessBeingKilledRightAfterSetReturns) {
    PlayerPrefs::SetString("before", "kept");
    PlayerPrefs::Close();  // no database connection may cross the fork
    pid_t child = fork();
    ASSERT_NE(child, -1);
    // The child leaves only by signal or _exit, so it never returns into gtest to run the
    // remaining tests a second time, and no exit handler gets a chance to flush anything.
    if (child == 0) {
        PlayerPrefs::Open(dir_.Path());
        bool stored = PlayerPrefs::SetInt("score", 4242) && PlayerPrefs::SetString("name", "Ada");
        // The exit codes tell the failures apart in the parent's message: 3 means a setter
        // reported failure, 4 that the kill did not take effect.
        if (!stored) _exit(3);
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    PlayerPrefs::Open(dir_.Path());
    EXPECT_EQ(PlayerPrefs::GetInt("score"), 4242);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
    EXPECT_EQ(PlayerPrefs::GetString("before"), "kept");
}

// After Save no value may depend on the write-ahead log: the database file alone holds them all.
TEST_F(PlayerPrefsTest, SaveLeavesEveryValueInTheDatabaseFileItself) {
    for (const Stored& s : Edges()) SetStored(s);
    // A deletion has to reach the file as well. If it were left in the log, the copy below would
    // still contain this key.
    PlayerPrefs::DeleteKey("int.max");
    ASSERT_TRUE(PlayerPrefs::Save());

    test::TemporaryDirectory copy;
    // Copies only the database file while the store is still open, so anything that exists solely
    // in a log beside it is left behind.
    std::filesystem::copy_file(dir_ / PreferenceStore::FileName, copy / PreferenceStore::FileName);
    PlayerPrefs::Open(copy.Path());
    for (const Stored& s : Edges()) {
        SCOPED_TRACE("key '" + s.key + "'");
        if (s.key == "int.max")
            EXPECT_FALSE(PlayerPrefs::HasKey(s.key));
        else
            ExpectStored(s);
    }
    // The copy's directory is a local and goes away before TearDown runs, so the store is closed
    // here first.
    PlayerPrefs::Close();
}

// Does without the fixture, because the point is that nobody calls Open before the first setter.
TEST(PlayerPrefsLazyOpen, FirstUseOpensTheStoreInTheUserDataDirectoryAndCreatesIt) {
    test::TemporaryDirectory dir;
    // Two levels that do not exist yet, so opening has to create the whole chain of directories.
    std::filesystem::path data = dir / "nested" / "data";
    UserDataDirectory::Set(data);
    // Makes sure the store starts out closed, so that the next use has to open it in the directory
    // just set.
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::IsOpen());

    EXPECT_TRUE(PlayerPrefs::SetInt("opened", 1));
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    EXPECT_TRUE(std::filesystem::exists(data / PreferenceStore::FileName));
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetInt("opened"), 1);  // opened again, lazily, from the same file

    // Close first, then clear the directory, so that later tests do not go on with a store in this
    // temporary location.
    PlayerPrefs::Close();
    UserDataDirectory::Set({});
}

}  // namespace
}  // namespace engine
