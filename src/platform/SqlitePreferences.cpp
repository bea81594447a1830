#include "platform/SqlitePreferences.h"

#include <sqlite3.h>

#include <algorithm>

namespace ll {
namespace {
enum Kind { KindInt = 0, KindFloat = 1, KindString = 2 };
}

SqlitePreferences::SqlitePreferences(const std::filesystem::path& file) : file_(file) {
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        Fail("cannot be opened");
    }
    sqlite3_busy_timeout(db_, 2000);
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=NORMAL");
    Execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID");
    Load();
    if (sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &remove_, nullptr) != SQLITE_OK) {
        Fail("is not a preferences store");
    }
}

SqlitePreferences::~SqlitePreferences() {
    try {
        Commit();
    } catch (const PreferencesError&) {
        // Nothing more can be done at shutdown; what was committed before stays.
    }
    for (const auto& [rows, statement] : upserts_) sqlite3_finalize(statement);
    sqlite3_finalize(remove_);
    sqlite3_close(db_);
}

void SqlitePreferences::Fail(const std::string& what) const {
    std::string detail = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
    throw PreferencesError("Preferences store " + file_.string() + " " + what + ": " + detail);
}

void SqlitePreferences::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error != nullptr ? error : "unknown error";
        sqlite3_free(error);
        throw PreferencesError("Preferences store " + file_.string() + " is damaged or not a store: " + message);
    }
}

void SqlitePreferences::Load() {
    Execute("PRAGMA quick_check");
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) {
        Fail("is not a preferences store");
    }
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        if (key == nullptr) continue;
        switch (sqlite3_column_int(select, 1)) {
            case KindInt: values_[key] = sqlite3_column_int(select, 2); break;
            case KindFloat: values_[key] = static_cast<float>(sqlite3_column_double(select, 2)); break;
            default: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
                const int bytes = sqlite3_column_bytes(select, 2);
                values_[key] = std::string(text != nullptr ? text : "", static_cast<size_t>(bytes));
            }
        }
    }
    sqlite3_finalize(select);
    if (step != SQLITE_DONE) Fail("is damaged");
}

void SqlitePreferences::Put(const std::string& key, Value value) {
    MemoryPreferences::Put(key, std::move(value));
    dirty_.insert(key);
}

void SqlitePreferences::DeleteKey(const std::string& key) {
    MemoryPreferences::DeleteKey(key);
    dirty_.insert(key);
}

sqlite3_stmt* SqlitePreferences::Upsert(int rows) {
    if (const auto found = upserts_.find(rows); found != upserts_.end()) return found->second;
    std::string sql = "INSERT INTO prefs (key, kind, value) VALUES ";
    for (int row = 0; row < rows; ++row) sql += row == 0 ? "(?, ?, ?)" : ", (?, ?, ?)";
    sql += " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) Fail("is not a preferences store");
    upserts_.emplace(rows, statement);
    return statement;
}

void SqlitePreferences::AbandonFrame() {
    // Leave no transaction open: the next commit starts afresh with every write of this one still pending.
    const std::string message = sqlite3_errmsg(db_);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw PreferencesError("Preferences store " + file_.string() + " could not be written: " + message);
}

void SqlitePreferences::Run(sqlite3_stmt* statement) {
    if (sqlite3_step(statement) != SQLITE_DONE) AbandonFrame();
}

void SqlitePreferences::Commit() {
    if (dirty_.empty()) return;
    constexpr int kRowsPerStatement = 64;
    std::vector<std::pair<const std::string*, const Value*>> writes;
    Execute("BEGIN IMMEDIATE");
    for (const std::string& key : dirty_) {
        const auto it = values_.find(key);
        if (it != values_.end()) {
            writes.emplace_back(&key, &it->second);
            continue;
        }
        sqlite3_reset(remove_);
        sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        Run(remove_);
    }
    for (size_t first = 0; first < writes.size(); first += kRowsPerStatement) {
        const int rows = static_cast<int>(std::min<size_t>(kRowsPerStatement, writes.size() - first));
        sqlite3_stmt* statement = Upsert(rows);
        sqlite3_reset(statement);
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
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) AbandonFrame();
    dirty_.clear();
}

}  // namespace ll
