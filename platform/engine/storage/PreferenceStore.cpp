#include "platform/engine/storage/PreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>

#include <bit>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>

#include "platform/lang/Clock.h"
#include "platform/lang/Log.h"

// Layout of the database (format version 1, in `PRAGMA user_version`):
//   prefs(key BLOB PRIMARY KEY, type INTEGER, value)
//   type 1: int, value INTEGER; type 2: float, value INTEGER holding the 32 bits of the float (a REAL would
//   turn NaN into NULL); type 3: string, value BLOB (bytes kept exactly).

namespace engine {
namespace {

constexpr int FormatVersion = 1;
constexpr int64_t TypeInt = 1;
constexpr int64_t TypeFloat = 2;
constexpr int64_t TypeString = 3;

// An empty view may have no data pointer, and binding a null pointer stores NULL instead of empty bytes.
const void* BytesOf(std::string_view s) {
    return s.empty() ? "" : s.data();
}

std::string_view ColumnBytes(sqlite3_stmt* statement, int column) {
    const void* data = sqlite3_column_blob(statement, column);
    int size = sqlite3_column_bytes(statement, column);
    return data ? std::string_view(static_cast<const char*>(data), static_cast<size_t>(size))
                : std::string_view();
}

// The integrity check reports one problem per line; the log line stays one line and short.
std::string OneLine(std::string text) {
    for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos;) text.replace(at, 1, "; ");
    constexpr size_t Longest = 300;
    if (text.size() > Longest) text = text.substr(0, Longest) + "...";
    return text;
}

bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// "20260101T093000Z": sorts by time and is safe in a file name.
std::string UtcStamp(int64_t ticks) {
    using namespace std::chrono;
    using Ticks = duration<int64_t, std::ratio<1, lang::TicksPerSecond>>;
    sys_seconds t{floor<seconds>(Ticks(ticks - lang::UnixEpochTicks))};
    auto day = floor<days>(t);
    year_month_day date{day};
    hh_mm_ss time{t - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

// Renames without replacing an existing file; false with EEXIST when `to` is taken.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // The file system cannot refuse to replace; check first instead.
    std::error_code ec;
    if (std::filesystem::exists(to, ec) || ec) {
        errno = ec ? ec.value() : EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// The file as an SQLite URI: the characters a URI gives a meaning are escaped.
std::string FileUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path out = path;
    out += std::string(suffix);
    return out;
}

}  // namespace

// Why an open failed: damaged files are moved aside, anything else leaves the store in memory.
struct PreferenceStore::OpenError {
    enum Kind { None, Damaged, Unavailable } kind = None;
    std::string cause;
};

PreferenceStore::PreferenceStore(const std::filesystem::path& directory)
    : directory_(directory), file_(directory / FileName) {
    Open(true);
}

PreferenceStore::~PreferenceStore() {
    // A last try for changes a failed write, or a store that could not be written, left in memory.
    const bool waiting = !pending_.empty() || pendingDeleteAll_;
    if (waiting && !db_) Open(false);
    if (waiting && !Flush("writing the last changes"))
        lang::Log::Error(LogCategory, "The preference store " + file_.string() + " is closed with " +
                                          std::to_string(pending_.size() + (pendingDeleteAll_ ? 1 : 0)) +
                                          " changes it could not write; they are lost.");
    CloseDatabase();
}

// ---- opening -------------------------------------------------------------------------------------------

// Opens the file for writing and adopts its rows with this store's own changes laid over them. The first
// open falls back to reading the file and logs why; later ones (from Save) stay quiet.
bool PreferenceStore::Open(bool first) {
    std::error_code ec;
    std::filesystem::create_directories(directory_, ec);
    if (ec) {
        if (first) ReadOnlyFallback(ec.message());
        return false;
    }
    Map loaded;
    OpenError error = TryOpen(Access::ReadWrite, loaded);
    if (error.kind == OpenError::Damaged) {
        CloseDatabase();
        loaded.clear();
        std::filesystem::path movedTo;
        std::string moveError;
        if (!MoveAside(movedTo, moveError)) {
            if (first)
                lang::Log::Error(LogCategory, "The preference store " + file_.string() +
                                                  " could not be read (" + error.cause +
                                                  ") and could not be moved aside (" + moveError +
                                                  "); changes are kept in memory until it can be written.");
            return false;
        }
        lang::Log::Error(LogCategory, "The preference store " + file_.string() + " could not be read (" +
                                          error.cause + "); it was moved to " + movedTo.string() +
                                          " and a new store was started.");
        error = TryOpen(Access::ReadWrite, loaded);
    }
    if (error.kind != OpenError::None) {
        CloseDatabase();
        if (first) ReadOnlyFallback(error.cause);
        return false;
    }
    Adopt(std::move(loaded));
    return true;
}

// The store cannot be written: its rows are read without writing anything (no journal, no table), and the
// store runs on them in memory. Reading a log needs its shared index, which a read-only directory may not let
// the database make; the last way reads the file alone, as of its last save.
void PreferenceStore::ReadOnlyFallback(const std::string& cause) {
    Map loaded;
    std::error_code ec;
    const bool exists = std::filesystem::is_regular_file(file_, ec);
    OpenError error;
    Access used = Access::ReadOnly;
    if (exists) {
        for (Access access : {Access::ReadOnly, Access::ReadOnlyIndex, Access::FileAlone}) {
            used = access;
            error = TryOpen(access, loaded);
            CloseDatabase();
            if (error.kind == OpenError::None) break;
        }
    }
    if (exists && error.kind == OpenError::None) {
        Adopt(std::move(loaded));
        const std::filesystem::path log = WithSuffix(file_, "-wal");
        const bool logUnread = used == Access::FileAlone && std::filesystem::file_size(log, ec) > 0 && !ec;
        lang::Log::Error(LogCategory,
                         "The preference store " + file_.string() + " could not be opened for writing (" +
                             cause + "); its values were read from it" +
                             (logUnread ? " as of its last save (" + log.string() + " could not be read)"
                                        : std::string()) +
                             ", and changes are kept in memory until it can be written.");
        return;
    }
    lang::Log::Error(LogCategory, "The preference store " + file_.string() + " could not be opened (" +
                                      cause + (exists ? "; reading it: " + error.cause : std::string()) +
                                      "); changes are kept in memory until it can be written.");
}

// The file's rows become the values, except where this store has changes the file does not hold yet.
void PreferenceStore::Adopt(Map loaded) {
    if (pendingDeleteAll_) loaded.clear();
    for (const std::string& key : pending_) {
        auto it = values_.find(key);
        if (it == values_.end())
            loaded.erase(key);
        else
            loaded.insert_or_assign(key, it->second);
    }
    values_ = std::move(loaded);
}

PreferenceStore::OpenError PreferenceStore::TryOpen(Access access, Map& loaded) {
    auto fail = [this](int rc, std::string_view what) {
        std::string cause = std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        return OpenError{IsDamage(rc) ? OpenError::Damaged : OpenError::Unavailable, cause};
    };
    const bool readOnly = access != Access::ReadWrite;
    std::string name = file_.string();
    int flags =
        SQLITE_OPEN_NOMUTEX | (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (access == Access::ReadOnlyIndex || access == Access::FileAlone) {
        name = FileUri(file_) + (access == Access::ReadOnlyIndex ? "?readonly_shm=1" : "?immutable=1");
        flags |= SQLITE_OPEN_URI;
    }
    int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "opening");
    sqlite3_extended_result_codes(db_, 1);
    // Until the file proves sound, closing must not checkpoint the log into it: a damaged file and its log
    // are set aside exactly as found.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Another copy of the program may hold the file; opening waits for it as writes do.
    sqlite3_busy_timeout(db_, LockWaitMilliseconds);

    // The first read of the file: something that is not a database fails here.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "checking");
    rc = sqlite3_step(check);
    std::string verdict = rc == SQLITE_ROW ? std::string(ColumnBytes(check, 0)) : std::string();
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return fail(rc, "checking");
    if (verdict != "ok") return {OpenError::Damaged, "integrity check: " + OneLine(verdict)};
    bool fresh = false;
    OpenError error = CheckAndLoad(loaded, fresh);
    if (error.kind != OpenError::None || readOnly) return error;

    // WAL with synchronous=NORMAL: a commit is in the log (and so in the kernel) before the call returns, the
    // sync waits for the checkpoint that Save runs. Without WAL, every commit syncs.
    sqlite3_stmt* mode = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode = WAL", -1, &mode, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "choosing the journal");
    rc = sqlite3_step(mode);
    bool wal = rc == SQLITE_ROW && ColumnBytes(mode, 0) == "wal";
    sqlite3_finalize(mode);
    if (rc != SQLITE_ROW) return fail(rc, "choosing the journal");
    rc = sqlite3_exec(db_, wal ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL", nullptr,
                      nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "choosing the journal");

    if (fresh) {
        error = CreateTable(loaded);
        if (error.kind != OpenError::None) return error;
    }

    struct {
        sqlite3_stmt** statement;
        const char* sql;
    } statements[] = {
        {&upsert_, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
    };
    for (auto& s : statements) {
        rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.statement, nullptr);
        if (rc != SQLITE_OK) return fail(rc, "preparing");
    }
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {};
}

// Creates the table in a new file. The file is checked again under the write lock: another copy of the
// program may have created the table since it was first read, and then its rows are read instead.
PreferenceStore::OpenError PreferenceStore::CreateTable(Map& loaded) {
    auto fail = [this](std::string_view what) {
        std::string cause = std::string(what) + ": " + sqlite3_errmsg(db_);
        int rc = sqlite3_extended_errcode(db_);
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return OpenError{IsDamage(rc) ? OpenError::Damaged : OpenError::Unavailable, cause};
    };
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail("creating the table");
    bool fresh = false;
    OpenError error = CheckAndLoad(loaded, fresh);
    if (error.kind != OpenError::None || !fresh) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return error;
    }
    if (sqlite3_exec(
            db_,
            "CREATE TABLE prefs(key BLOB PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
            "PRAGMA user_version = 1;",
            nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail("creating the table");
    return {};
}

// Checks the schema and reads every row into `loaded`; a table or row this store would not have written
// counts as damage. `fresh`: the file has no schema yet (nothing is loaded).
PreferenceStore::OpenError PreferenceStore::CheckAndLoad(Map& loaded, bool& fresh) {
    loaded.clear();
    fresh = false;
    auto fail = [this](int rc, std::string_view what) {
        return OpenError{IsDamage(rc) ? OpenError::Damaged : OpenError::Unavailable,
                         std::string(what) + ": " + sqlite3_errmsg(db_)};
    };
    sqlite3_stmt* query = nullptr;
    int rc =
        sqlite3_prepare_v2(db_,
                           "SELECT (SELECT count(*) FROM sqlite_schema),"
                           " (SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'),"
                           " (SELECT user_version FROM pragma_user_version)",
                           -1, &query, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "reading the schema");
    rc = sqlite3_step(query);
    int64_t objects = sqlite3_column_int64(query, 0);
    int64_t prefsTables = sqlite3_column_int64(query, 1);
    int64_t version = sqlite3_column_int64(query, 2);
    sqlite3_finalize(query);
    if (rc != SQLITE_ROW) return fail(rc, "reading the schema");
    fresh = objects == 0 && version == 0;
    if (fresh) return {};
    if (prefsTables == 0) return {OpenError::Damaged, "no preference table"};
    if (version != FormatVersion)
        return {OpenError::Damaged, "unknown format version " + std::to_string(version)};

    sqlite3_stmt* columns = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", -1, &columns,
                            nullptr);
    if (rc != SQLITE_OK) return fail(rc, "reading the schema");
    std::string layout;
    while ((rc = sqlite3_step(columns)) == SQLITE_ROW)
        layout += std::string(ColumnBytes(columns, 0)) + (sqlite3_column_int(columns, 1) ? "*" : "") + " ";
    sqlite3_finalize(columns);
    if (rc != SQLITE_DONE) return fail(rc, "reading the schema");
    if (layout != "key* type value ")
        return {OpenError::Damaged, "unexpected preference table columns: " + layout};

    sqlite3_stmt* select = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "reading the rows");
    OpenError error;
    while (error.kind == OpenError::None && (rc = sqlite3_step(select)) == SQLITE_ROW) {
        int keyType = sqlite3_column_type(select, 0);
        int valueType = sqlite3_column_type(select, 2);
        int64_t type = sqlite3_column_type(select, 1) == SQLITE_INTEGER ? sqlite3_column_int64(select, 1) : 0;
        int64_t number = valueType == SQLITE_INTEGER ? sqlite3_column_int64(select, 2) : 0;
        std::string key(ColumnBytes(select, 0));
        bool keyOk = keyType == SQLITE_BLOB || keyType == SQLITE_TEXT;
        if (keyOk && type == TypeInt && valueType == SQLITE_INTEGER &&
            number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max()) {
            loaded.insert_or_assign(std::move(key), static_cast<int32_t>(number));
        } else if (keyOk && type == TypeFloat && valueType == SQLITE_INTEGER && number >= 0 &&
                   number <= std::numeric_limits<uint32_t>::max()) {
            loaded.insert_or_assign(std::move(key), std::bit_cast<float>(static_cast<uint32_t>(number)));
        } else if (keyOk && type == TypeString && (valueType == SQLITE_BLOB || valueType == SQLITE_TEXT)) {
            loaded.insert_or_assign(std::move(key), std::string(ColumnBytes(select, 2)));
        } else {
            error = {OpenError::Damaged, "a row of unexpected form"};
        }
    }
    if (error.kind == OpenError::None && rc != SQLITE_DONE) error = fail(rc, "reading the rows");
    sqlite3_finalize(select);
    return error;
}

// Renames the file and its journals to "<file>.damaged-<stamp>[-n]"; the shared-memory index holds no data
// of its own and is removed so the new store does not read it.
bool PreferenceStore::MoveAside(std::filesystem::path& movedTo, std::string& error) {
    std::string base = file_.string() + ".damaged-" + UtcStamp(lang::Clock::UtcNowTicks());
    for (int n = 0;; ++n) {
        movedTo = n == 0 ? base : base + "-" + std::to_string(n);
        if (RenameNoReplace(file_, movedTo)) break;
        if (errno != EEXIST || n >= 1000) {
            error = std::strerror(errno);
            return false;
        }
    }
    // A journal left beside the old file would be replayed into the new one, so it goes with it.
    for (std::string_view suffix : {"-wal", "-journal"}) {
        std::filesystem::path journal = WithSuffix(file_, suffix);
        std::error_code ec;
        if (!std::filesystem::exists(journal, ec)) continue;
        if (!RenameNoReplace(journal, WithSuffix(movedTo, suffix))) {
            error = "moving " + journal.string() + ": " + std::strerror(errno);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::remove(WithSuffix(file_, "-shm"), ec);
    if (ec) {
        error = "removing " + WithSuffix(file_, "-shm").string() + ": " + ec.message();
        return false;
    }
    return true;
}

void PreferenceStore::CloseDatabase() {
    for (sqlite3_stmt** s : {&upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// ---- values ----------------------------------------------------------------------------------------------

bool PreferenceStore::SetInt(std::string_view key, int32_t value) {
    return Set(key, value);
}

// The value under `key` when it holds a T; the caller holds the lock.
template <typename T>
const T* PreferenceStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
    std::lock_guard lock(mutex_);
    const int32_t* v = Find<int32_t>(key);
    return v ? *v : defaultValue;
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
    return Set(key, value);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    return Set(key, std::string(value));
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

bool PreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    return Changed(key, "deleting a key");
}

bool PreferenceStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    pending_.clear();
    pendingDeleteAll_ = true;
    return Flush("deleting every key");
}

bool PreferenceStore::Save() {
    std::lock_guard lock(mutex_);
    if (!db_ && !Open(false)) return false;
    if (!Flush("writing the changes kept in memory")) return false;
    // Syncs the log, copies it into the database file, syncs that and empties the log.
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    NoteWrite(rc == SQLITE_OK, "saving");
    return rc == SQLITE_OK;
}

bool PreferenceStore::IsPersistent() const {
    std::lock_guard lock(mutex_);
    return db_ != nullptr;
}

bool PreferenceStore::Set(std::string_view key, Value value) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    return Changed(key, "storing a value");
}

// The key's value in memory is new: it goes to the database with every change still waiting there.
bool PreferenceStore::Changed(std::string_view key, std::string_view action) {
    if (auto it = pending_.find(key); it == pending_.end()) pending_.emplace(key);
    return Flush(action);
}

// Writes the key's value in memory, or its absence; the caller holds the lock.
bool PreferenceStore::WriteKey(const std::string& key) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        sqlite3_bind_blob64(delete_, 1, BytesOf(key), key.size(), SQLITE_STATIC);
        return Run(delete_) == SQLITE_DONE;
    }
    sqlite3_bind_blob64(upsert_, 1, BytesOf(key), key.size(), SQLITE_STATIC);
    if (const int32_t* i = std::get_if<int32_t>(&it->second)) {
        sqlite3_bind_int64(upsert_, 2, TypeInt);
        sqlite3_bind_int64(upsert_, 3, *i);
    } else if (const float* f = std::get_if<float>(&it->second)) {
        sqlite3_bind_int64(upsert_, 2, TypeFloat);
        sqlite3_bind_int64(upsert_, 3, std::bit_cast<uint32_t>(*f));
    } else {
        const std::string& s = std::get<std::string>(it->second);
        sqlite3_bind_int64(upsert_, 2, TypeString);
        sqlite3_bind_blob64(upsert_, 3, BytesOf(s), s.size(), SQLITE_STATIC);
    }
    return Run(upsert_) == SQLITE_DONE;
}

// Runs a bound statement once and clears it for the next use.
int PreferenceStore::Run(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc;
}

// Writes every change the database does not hold yet, all or none: only keys this store changed, so what
// another copy of the program wrote meanwhile stays. True when nothing is left waiting.
bool PreferenceStore::Flush(std::string_view action) {
    if (pending_.empty() && !pendingDeleteAll_) return true;
    if (!db_) return false;
    bool ok;
    if (!pendingDeleteAll_ && pending_.size() == 1) {
        ok = WriteKey(*pending_.begin());
    } else {
        ok = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (ok && pendingDeleteAll_) ok = Run(deleteAll_) == SQLITE_DONE;
        for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) ok = WriteKey(*it);
        ok = ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Noted before a rollback replaces the database's words.
    NoteWrite(ok, action);
    if (!ok && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (ok) {
        pending_.clear();
        pendingDeleteAll_ = false;
    }
    return ok;
}

// Logs the first failure of a run of failed writes, with the database's own words.
void PreferenceStore::NoteWrite(bool ok, std::string_view action) {
    if (ok) {
        writeFailing_ = false;
        return;
    }
    if (writeFailing_) return;
    writeFailing_ = true;
    lang::Log::Error(LogCategory, "The preference store " + file_.string() + " failed " +
                                      std::string(action) + " (" + sqlite3_errmsg(db_) +
                                      "); values are kept in memory and the next Save tries again.");
}

}  // namespace engine
