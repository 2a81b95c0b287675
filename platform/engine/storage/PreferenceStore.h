#pragma once
// The device's key-value preference store: 32-bit integers, 32-bit floats and strings under string keys,
// kept in one SQLite file. `PlayerPrefs` is the static face the rest of the program uses.
//
// - Every call locks one mutex, so any thread may call (the Java side writes preferences on its own thread).
// - Reads come from an in-memory copy loaded when the store opens.
// - Every write goes to the database before it returns (write-ahead log, synchronous=NORMAL): a crash or
//   kill of the process after a setter returns loses nothing. `Save` checkpoints the log with a sync, so the
//   values also survive a power loss.
// - Each key holds one type; reading it as another type gives the default (an int read as float is not
//   converted), and setting another type replaces it.
// - Strings and keys are byte strings (UTF-8 by convention); any bytes, NUL included, come back unchanged.
// - A damaged file (not a database, corrupt pages, a schema or rows this store did not write) is renamed to
//   `prefs.sqlite.damaged-<UTC time>` beside the new one, logged once with the cause and the new name, and a
//   fresh store is started.
// - A store that cannot be opened for writing (a read-only directory, a full disk) is read read-only when it
//   can be, so saved values still read as saved; the error is logged once. Changes are then kept in memory,
//   and each `Save` tries to open the store for writing again and write them.
// - Another copy of the program may use the same file: opening and writing wait up to LockWaitMilliseconds
//   for its lock. Only what this store changed is ever written back, so the other copy's keys stay.
// - Outside-world failures are status values: setters, deletes and `Save` return false when the value did
//   not reach the database (logged once until writes work again); the change is kept in memory and written
//   with the next write that succeeds, or by `Save`. Closing makes a last try, and logs what it loses.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
  public:
    /// The database's name inside its directory.
    static constexpr std::string_view FileName = "prefs.sqlite";
    /// Log category of every line the store writes.
    static constexpr std::string_view LogCategory = "PlayerPrefs";
    /// How long opening and each write wait for another process's lock on the file.
    static constexpr int LockWaitMilliseconds = 2000;

    /// Opens `directory`/prefs.sqlite, creating the directory and the file when missing. Never fails:
    /// see the top of this file for damaged, read-only and unreachable files.
    explicit PreferenceStore(const std::filesystem::path& directory);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool SetInt(std::string_view key, int32_t value);
    /// The stored int, or `defaultValue` when the key is absent or holds another type.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    bool SetFloat(std::string_view key, float value);
    /// The stored float (NaN and -0 kept bit for bit), or `defaultValue` when absent or of another type.
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    bool SetString(std::string_view key, std::string_view value);
    /// The stored string (an empty one counts as stored), or `defaultValue` when absent or of another type.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    /// Whether the key holds a value of any type.
    bool HasKey(std::string_view key) const;
    /// Removes the key (no-op when absent).
    bool DeleteKey(std::string_view key);
    /// Removes every key.
    bool DeleteAll();
    /// Makes every value so far durable against power loss: writes the changes a failed write left behind
    /// (opening the store for writing first when it could not be), then syncs. False when any change is
    /// still only in memory.
    bool Save();

    /// Whether writes reach the database (false: it could not be opened for writing; values live in memory
    /// until a `Save` can open it).
    bool IsPersistent() const;
    /// The database file.
    const std::filesystem::path& File() const { return file_; }

  private:
    using Value = std::variant<int32_t, float, std::string>;
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Map = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
    struct OpenError;
    /// Read-only ways go from the usual one, through one that leaves the log's shared index unwritten, to
    /// reading the file alone (`immutable`), for a directory where not even the index can be made.
    enum class Access { ReadWrite, ReadOnly, ReadOnlyIndex, FileAlone };

    template <typename T>
    const T* Find(std::string_view key) const;
    bool Open(bool first);
    OpenError TryOpen(Access access, Map& loaded);
    OpenError CheckAndLoad(Map& loaded, bool& fresh);
    OpenError CreateTable(Map& loaded);
    void ReadOnlyFallback(const std::string& cause);
    void Adopt(Map loaded);
    bool MoveAside(std::filesystem::path& movedTo, std::string& error);
    void CloseDatabase();
    bool Set(std::string_view key, Value value);
    bool Changed(std::string_view key, std::string_view action);
    bool WriteKey(const std::string& key);
    bool Flush(std::string_view action);
    static int Run(sqlite3_stmt* statement);
    void NoteWrite(bool ok, std::string_view action);

    std::filesystem::path directory_;
    std::filesystem::path file_;
    mutable std::mutex mutex_;
    Map values_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    /// Keys whose value (or absence) in memory has not reached the database yet.
    std::set<std::string, std::less<>> pending_;
    bool pendingDeleteAll_ = false;  ///< a DeleteAll not yet in the database; comes before pending_
    bool writeFailing_ = false;      ///< the last write failed and was logged
};

}  // namespace engine
