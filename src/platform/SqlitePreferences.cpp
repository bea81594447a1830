#include "platform/SqlitePreferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <array>
#include <cfloat>
#include <climits>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/SqliteFailure.h"

namespace ll {
namespace {
// These numbers are stored in the kind column, so changing one would make existing rows load as
// another type.
enum Kind { KindInt = 0, KindFloat = 1, KindString = 2 };

// RequireOurTable compares this text with the one SQLite recorded, so even a change in spacing
// makes it refuse an unstamped file created with the old text.
constexpr const char* kTableSql =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";

// What the file's header says it is, read as plain bytes so that nothing of a foreign file is touched.
enum class Origin { New, Ours, Unstamped };

// SQLite's header integers have the most significant byte first: 00 00 01 02 gives 1 * 256 + 2 =
// 258.
uint32_t BigEndian(const std::array<unsigned char, 100>& header, size_t at) {
    return static_cast<uint32_t>(header[at]) << 24 | static_cast<uint32_t>(header[at + 1]) << 16 |
           static_cast<uint32_t>(header[at + 2]) << 8 | static_cast<uint32_t>(header[at + 3]);
}

int StoredInt(sqlite3_stmt* select, int column) {
    // Read as 64 bits and then clamped, because sqlite3_column_int would keep only the low 32
    // bits: 4294967297 would load as 1, but here it becomes 2147483647.
    return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(select, column), INT_MIN, INT_MAX));
}

float StoredFloat(sqlite3_stmt* select, int column) {
    return static_cast<float>(
        std::clamp(sqlite3_column_double(select, column), -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}
}  // namespace

// close_v2 accepts statements that are still open and frees the connection once the last one is
// finalized, so the order in which the members are destroyed does not matter.
void SqlitePreferences::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqlitePreferences::FinalizeStatement::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqlitePreferences::SqlitePreferences(const std::filesystem::path& file, std::string family)
    : file_(file), familyPrefix_(std::move(family)) {
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);

    Origin origin = Origin::New;
    if (std::filesystem::exists(file, ignored)) {
        std::ifstream in(file, std::ios::binary);
        if (!in) Refuse("cannot be read");
        std::array<unsigned char, 100> header{};
        in.read(reinterpret_cast<char*>(header.data()), header.size());
        const auto got = in.gcount();
        // An empty file holds nothing to lose: it becomes the store.
        if (got > 0) {
            if (got < static_cast<std::streamsize>(header.size()) || std::memcmp(header.data(), "SQLite format 3", 16) != 0) {
                Refuse("is damaged or is not a store of this game: it holds no database");
            }
            const uint32_t id = BigEndian(header, 68);
            if (id != 0 && id != static_cast<uint32_t>(ApplicationId)) Refuse("is a database of another program");
            origin = id == 0 ? Origin::Unstamped : Origin::Ours;
            if (origin == Origin::Ours && BigEndian(header, 60) > static_cast<uint32_t>(SchemaVersion)) {
                Refuse("was written by a newer version of the game");
            }
        }
    }

    // A new store is made at the first commit, with what the start wrote before it: one durable write
    // instead of one for the empty store and another for its first keys.
    if (origin != Origin::New) Open(origin == Origin::Unstamped);
}

void SqlitePreferences::Open(bool unstamped) {
    std::error_code ignored;
    // The journal files SQLite may create beside a file it reads; the ones that were not there go again
    // with a file that turns out not to be ours.
    std::vector<std::filesystem::path> companions;
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path companion = file_.string() + suffix;
        if (!std::filesystem::exists(companion, ignored)) companions.push_back(std::move(companion));
    }
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file_.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(opened);
    if (result != SQLITE_OK) Fail("cannot be opened");
    // SQLite falls back to reading a file it may not write; a store that cannot keep the game is refused.
    if (sqlite3_db_readonly(db_.get(), "main") == 1) {
        throw PreferencesError("Preferences store " + file_.string() + " " + DescribeSqliteFailure(SQLITE_READONLY, 0));
    }
    sqlite3_extended_result_codes(db_.get(), 1);
    // Until the file is known to be ours, closing it must not checkpoint a journal into it.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Waits out a game that is just closing the same store, no longer.
    sqlite3_busy_timeout(db_.get(), 1000);
    // Set before the WAL switch: the WAL index then lives in memory, and each commit takes no file locks.
    Execute("PRAGMA locking_mode=EXCLUSIVE", "cannot be opened");
    if (unstamped) {
        RequireOurTable(companions);
        // The stamp and the table go in before the WAL switch, in one transaction: no kill leaves a file
        // that has the one without the other.
        Stamp();
    }
    Execute("PRAGMA journal_mode=WAL", "cannot be opened");
    Execute("PRAGMA synchronous=NORMAL", "cannot be opened");
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    Load();
    begin_ = Prepare("BEGIN IMMEDIATE");
    commit_ = Prepare("COMMIT");
    rollback_ = Prepare("ROLLBACK");
    remove_ = Prepare("DELETE FROM prefs WHERE key = ?1");
}

SqlitePreferences::~SqlitePreferences() {
    try {
        // Writes what is still dirty. An exception leaving a destructor would end the process,
        // hence the catch.
        Commit();
    } catch (const PreferencesError&) {
        // Nothing more can be done at shutdown; what was committed before stays.
    }
}

// The message promises an unchanged file, so call this only before anything has been written to
// it.
void SqlitePreferences::Refuse(const std::string& why) const {
    throw PreferencesError("Preferences store " + file_.string() + " " + why + "; it is left as it was");
}

// Call this right after the failing SQLite call, as a later call on the connection can replace the
// recorded error. `doing` is used only when there is no connection or no recorded error; otherwise
// the wording comes from the result code.
void SqlitePreferences::Fail(const std::string& doing) const {
    if (!db_) throw PreferencesError("Preferences store " + file_.string() + " " + doing + ": out of memory");
    const int code = sqlite3_extended_errcode(db_.get());
    const std::string reason = code == SQLITE_OK ? doing : DescribeSqliteFailure(code, sqlite3_system_errno(db_.get()));
    throw PreferencesError("Preferences store " + file_.string() + " " + reason + " (" + sqlite3_errmsg(db_.get()) + ")");
}

void SqlitePreferences::Execute(const char* sql, const char* doing) {
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(doing);
}

SqlitePreferences::Statement SqlitePreferences::Prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) Fail("is damaged");
    return Statement(statement);
}

void SqlitePreferences::RequireOurTable(const std::vector<std::filesystem::path>& companions) {
    // Reading past an unfinished transaction of another program would roll it back, changing its file.
    std::error_code ignored;
    const std::filesystem::path journal = file_.string() + "-journal";
    // For a missing journal file_size returns the largest possible value and sets the error code,
    // so the second test is what keeps "no journal" from counting as a non-empty one.
    if (std::filesystem::file_size(journal, ignored) > 0 && !ignored) {
        Refuse("is a database with an unfinished transaction, not a store of this game");
    }
    int rows = 0;
    bool ours = true;
    int step = SQLITE_ROW;
    {
        // The enclosing scope finalizes this statement before db_.reset() below; an open statement
        // would keep the connection and its files in use.
        const Statement schema = Prepare("SELECT type, name, sql FROM sqlite_master");
        while ((step = sqlite3_step(schema.get())) == SQLITE_ROW) {
            ++rows;
            const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(schema.get(), 0));
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(schema.get(), 1));
            const auto* sql = reinterpret_cast<const char*>(sqlite3_column_text(schema.get(), 2));
            ours = ours && type != nullptr && name != nullptr && sql != nullptr && std::strcmp(type, "table") == 0 &&
                   std::strcmp(name, "prefs") == 0 && std::strcmp(sql, kTableSql) == 0;
        }
    }
    if (step != SQLITE_DONE) Fail("cannot be read");
    // Exactly one schema entry with the expected text passes; an empty schema or an additional
    // table or index does not. WITHOUT ROWID matters here: the primary key then adds no automatic
    // index as a second entry.
    if (rows == 1 && ours) return;
    db_.reset();
    for (const auto& companion : companions) {
        // Removes only files that are empty and were absent before the open; one with content
        // stays, as it may hold data of the database's owner.
        if (std::filesystem::file_size(companion, ignored) == 0 && !ignored) std::filesystem::remove(companion, ignored);
    }
    Refuse("is a database of another program, not a store of this game");
}

void SqlitePreferences::Stamp() {
    const std::string sql = "BEGIN IMMEDIATE; PRAGMA application_id=" + std::to_string(ApplicationId) +
                            "; PRAGMA user_version=" + std::to_string(SchemaVersion) + "; CREATE TABLE IF NOT EXISTS " +
                            std::string(kTableSql).substr(std::strlen("CREATE TABLE ")) + "; COMMIT";
    if (sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        const int code = sqlite3_extended_errcode(db_.get());
        const int system = sqlite3_system_errno(db_.get());
        const std::string message = sqlite3_errmsg(db_.get());
        sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw PreferencesError("Preferences store " + file_.string() + " " + DescribeSqliteFailure(code, system) + " (" +
                               message + ")");
    }
}

void SqlitePreferences::MakeNew() {
    // A name of this process's own: two games started at once on a new folder do not share a draft.
    const std::filesystem::path draft = file_.string() + ".new-" + std::to_string(getpid());
    std::error_code ignored;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(draft.string() + suffix, ignored);
    const auto failed = [&](int code, int system, const std::string& detail) {
        std::filesystem::remove(draft, ignored);
        return PreferencesError("Preferences store " + file_.string() + " " + DescribeSqliteFailure(code, system) + " (" +
                                detail + ")");
    };
    {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(draft.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        db_.reset(opened);
        if (result != SQLITE_OK) {
            const PreferencesError error =
                failed(result, opened ? sqlite3_system_errno(opened) : 0, opened ? sqlite3_errmsg(opened) : "");
            Close();
            throw error;
        }
        sqlite3_extended_result_codes(opened, 1);
        // The draft is synced once as a whole below, so its own writes need neither syncs nor a journal;
        // its header says WAL, so that opening the store switches to it without writing.
        const auto execute = [&](const std::string& sql) {
            if (sqlite3_exec(opened, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return;
            const PreferencesError error =
                failed(sqlite3_extended_errcode(opened), sqlite3_system_errno(opened), sqlite3_errmsg(opened));
            Close();
            throw error;
        };
        execute("PRAGMA synchronous=OFF; PRAGMA journal_mode=OFF; BEGIN; PRAGMA application_id=" + std::to_string(ApplicationId) +
                "; PRAGMA user_version=" + std::to_string(SchemaVersion) + "; " + kTableSql);
        try {
            remove_ = Prepare("DELETE FROM prefs WHERE key = ?1");
            WriteChanges();
        } catch (const PreferencesError&) {
            Close();
            std::filesystem::remove(draft, ignored);
            throw;
        }
        execute("COMMIT; PRAGMA journal_mode=WAL");
        Close();
    }
    // Synced, then linked into place: a kill or a power cut leaves either no store or a whole one.
    // The folder itself is not synced here: SQLite syncs it with the first commit into the store's new
    // journal, the first write a player would miss. Until then a power cut can lose only the new
    // store, whole, and the next start makes it again.
    const int fd = open(draft.c_str(), O_RDWR | O_CLOEXEC);
    const bool synced = fd >= 0 && fdatasync(fd) == 0;
    const int syncError = errno;
    if (fd >= 0) close(fd);
    if (!synced) throw failed(SQLITE_IOERR, syncError, "syncing " + draft.string());
    // A link never replaces a store that another game made meanwhile; only an empty file gives way.
    // A file system without hard links (the browser's, a memory card's) has the draft renamed into
    // place while no store has the name.
    bool placed = link(draft.c_str(), file_.c_str()) == 0;
    if (!placed && errno == EEXIST) {
        placed = std::filesystem::file_size(file_, ignored) == 0 && !ignored && rename(draft.c_str(), file_.c_str()) == 0;
    } else if (!placed && (errno == EPERM || errno == EMLINK || errno == ENOSYS || errno == EOPNOTSUPP)) {
        placed = !std::filesystem::exists(file_, ignored) && !ignored && rename(draft.c_str(), file_.c_str()) == 0;
        if (!placed && errno == 0) errno = EEXIST;
    }
    if (!placed) {
        const int error = errno;
        throw failed(error == EEXIST ? SQLITE_BUSY : SQLITE_IOERR, error == EEXIST ? 0 : error, "placing the new store");
    }
    std::filesystem::remove(draft, ignored);
}

SqlitePreferences::Value SqlitePreferences::RowValue(sqlite3_stmt* select, int kindColumn) {
    switch (sqlite3_column_int(select, kindColumn)) {
        // A hand-edited number beyond what the game holds reads as the nearest it can hold.
        case KindInt: return StoredInt(select, kindColumn + 1);
        case KindFloat: return StoredFloat(select, kindColumn + 1);
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, kindColumn + 1));
            const int bytes = sqlite3_column_bytes(select, kindColumn + 1);
            return std::string(text != nullptr ? text : "", static_cast<size_t>(bytes));
        }
    }
}

void SqlitePreferences::Load() {
    Execute("PRAGMA quick_check", "is damaged");
    if (familyPrefix_.empty()) {
        LoadRows("", std::nullopt);
    } else {
        // Every key but the family's: those before its prefix and those past its last possible key.
        LoadRows("", familyPrefix_);
        LoadRows(familyPrefix_ + '\xff', std::nullopt);
    }
    selectOne_ = Prepare("SELECT kind, value FROM prefs WHERE key = ?1");
    selectFirstFrom_ = Prepare("SELECT key FROM prefs WHERE key >= ?1 ORDER BY key LIMIT 1");
}

bool SqlitePreferences::AwayFromMemory(const std::string& key) const {
    return !familyPrefix_.empty() && key.starts_with(familyPrefix_) &&
           (resident_.empty() || key.compare(familyPrefix_.size(), resident_.size(), resident_) != 0);
}

std::optional<SqlitePreferences::Value> SqlitePreferences::Read(const std::string& key) const {
    if (const auto it = values_.find(key); it != values_.end()) return it->second;
    if (!db_ || !AwayFromMemory(key) || dirty_.contains(key)) return std::nullopt;
    sqlite3_stmt* select = selectOne_.get();
    sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    std::optional<Value> value;
    const int step = sqlite3_step(select);
    if (step == SQLITE_ROW) value = RowValue(select, 0);
    sqlite3_reset(select);
    if (step != SQLITE_ROW && step != SQLITE_DONE) Fail("cannot be read");
    return value;
}

std::optional<std::string> SqlitePreferences::FirstKeyFrom(const std::string& from) const {
    std::optional<std::string> first = MemoryPreferences::FirstKeyFrom(from);
    if (familyPrefix_.empty() || !db_) return first;
    // The file holds what memory lets go: its first key counts unless it was deleted since the last commit.
    std::string at = from;
    for (;;) {
        sqlite3_stmt* select = selectFirstFrom_.get();
        sqlite3_bind_text(select, 1, at.data(), static_cast<int>(at.size()), SQLITE_STATIC);
        const int step = sqlite3_step(select);
        std::optional<std::string> stored;
        if (step == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            stored.emplace(key != nullptr ? key : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        }
        sqlite3_reset(select);
        if (step != SQLITE_ROW && step != SQLITE_DONE) Fail("cannot be read");
        if (!stored || (first && *first <= *stored)) return first;
        if (!DeletedSinceCommit(*stored)) return stored;
        at = *stored + '\0';
    }
}

void SqlitePreferences::KeepResident(const std::string& prefix, const std::string& resident) {
    if (prefix == familyPrefix_ && resident == resident_) return;
    familyPrefix_ = prefix;
    resident_ = resident;
    // Members let go keep only what is not yet in the file; the commit lets go of the rest.
    for (auto it = values_.lower_bound(prefix); it != values_.end() && it->first.starts_with(prefix);) {
        it = AwayFromMemory(it->first) && !dirty_.contains(it->first) ? values_.erase(it) : std::next(it);
    }
    if (resident.empty() || !db_) return;
    // "Save index 12 " to "Save index 12!": '!' follows ' ', so the range is the member's keys alone.
    const std::string begin = prefix + resident;
    LoadRows(begin, begin.substr(0, begin.size() - 1) + static_cast<char>(begin.back() + 1));
}

void SqlitePreferences::LoadRows(const std::string& from, const std::optional<std::string>& before) {
    const Statement select = Prepare(before ? "SELECT key, kind, value FROM prefs WHERE key >= ?1 AND key < ?2"
                                            : "SELECT key, kind, value FROM prefs WHERE key >= ?1");
    sqlite3_bind_text(select.get(), 1, from.data(), static_cast<int>(from.size()), SQLITE_STATIC);
    if (before) sqlite3_bind_text(select.get(), 2, before->data(), static_cast<int>(before->size()), SQLITE_STATIC);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        // What memory changed since the last commit is newer than the file.
        if (key == nullptr || dirty_.contains(key)) continue;
        values_[key] = RowValue(select.get(), 1);
    }
    if (step != SQLITE_DONE) Fail("is damaged");
}

void SqlitePreferences::Put(const std::string& key, Value value) {
    // Writing what is already there changes nothing on disk: the frame needs no commit for it.
    if (const auto it = values_.find(key); it != values_.end() && it->second == value) return;
    MemoryPreferences::Put(key, std::move(value));
    // Only the key is recorded. Commit looks the value up, so of several writes before it just the
    // last reaches the disk.
    dirty_.insert(key);
}

void SqlitePreferences::DeleteKey(const std::string& key) {
    if (!HasKey(key)) return;
    MemoryPreferences::DeleteKey(key);
    dirty_.insert(key);
}

// Compiles one statement per row count and keeps it in upserts_, which owns it; callers must not
// finalize the result.
sqlite3_stmt* SqlitePreferences::Upsert(int rows) {
    if (const auto found = upserts_.find(rows); found != upserts_.end()) return found->second.get();
    std::string sql = "INSERT INTO prefs (key, kind, value) VALUES ";
    // Two rows give "(?, ?, ?), (?, ?, ?)", whose parameters are numbered 1 to 6 from left to
    // right.
    for (int row = 0; row < rows; ++row) sql += row == 0 ? "(?, ?, ?)" : ", (?, ?, ?)";
    sql += " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
    return upserts_.emplace(rows, Prepare(sql)).first->second.get();
}

void SqlitePreferences::Run(sqlite3_stmt* statement) {
    const int step = sqlite3_step(statement);
    if (step == SQLITE_DONE) {
        sqlite3_reset(statement);
        return;
    }
    const int code = sqlite3_extended_errcode(db_.get());
    const int system = sqlite3_system_errno(db_.get());
    const std::string message = sqlite3_errmsg(db_.get());
    sqlite3_reset(statement);
    // Leave no transaction open: the next commit starts afresh with every write of this one still pending.
    // (A draft being made has no rollback: it is thrown away whole.)
    if (rollback_ && sqlite3_get_autocommit(db_.get()) == 0) {
        sqlite3_step(rollback_.get());
        sqlite3_reset(rollback_.get());
    }
    throw PreferencesError("Preferences store " + file_.string() + " " + DescribeSqliteFailure(code, system) + " (" + message +
                           ")");
}

void SqlitePreferences::Commit() {
    if (!db_) {
        // The first commit of a new store makes it, even with nothing to write: from then on a second
        // game on the same folder is refused.
        MakeNew();
        ForgetCommitted();
        try {
            Open(false);
        } catch (const PreferencesError&) {
            Close();
            throw;
        }
        return;
    }
    if (dirty_.empty()) return;
    Run(begin_.get());
    WriteChanges();
    Run(commit_.get());
    ForgetCommitted();
}

void SqlitePreferences::WriteChanges() {
    constexpr int kRowsPerStatement = 64;
    std::vector<std::pair<const std::string*, const Value*>> writes;
    for (const std::string& key : dirty_) {
        const auto it = values_.find(key);
        if (it != values_.end()) {
            writes.emplace_back(&key, &it->second);
            continue;
        }
        sqlite3_bind_text(remove_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        Run(remove_.get());
    }
    for (size_t first = 0; first < writes.size(); first += kRowsPerStatement) {
        const int rows = static_cast<int>(std::min<size_t>(kRowsPerStatement, writes.size() - first));
        sqlite3_stmt* statement = Upsert(rows);
        for (int row = 0; row < rows; ++row) {
            const auto& [key, value] = writes[first + static_cast<size_t>(row)];
            const int column = row * 3;
            sqlite3_bind_text(statement, column + 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
            if (const int* i = std::get_if<int>(value)) {
                sqlite3_bind_int(statement, column + 2, KindInt);
                sqlite3_bind_int(statement, column + 3, *i);
            } else if (const float* f = std::get_if<float>(value)) {
                sqlite3_bind_int(statement, column + 2, KindFloat);
                sqlite3_bind_double(statement, column + 3, static_cast<double>(*f));
            } else {
                const std::string& text = std::get<std::string>(*value);
                sqlite3_bind_int(statement, column + 2, KindString);
                sqlite3_bind_text(statement, column + 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
        }
        Run(statement);
    }
}

void SqlitePreferences::ForgetCommitted() {
    // Keys of members away from memory were kept only until the file had them.
    for (const std::string& key : dirty_) {
        if (AwayFromMemory(key)) values_.erase(key);
    }
    dirty_.clear();
}

void SqlitePreferences::Close() {
    upserts_.clear();
    remove_.reset();
    rollback_.reset();
    commit_.reset();
    begin_.reset();
    selectFirstFrom_.reset();
    selectOne_.reset();
    db_.reset();
}

}  // namespace ll
