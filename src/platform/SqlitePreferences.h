#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "platform/MemoryPreferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ll {

// The preferences store on one SQLite file. Reads and writes go to memory;
// Commit writes every changed key in one transaction (WAL journal), so a
// process killed at any moment loses at most what it wrote since the last
// commit and never leaves a damaged file.
class SqlitePreferences : public MemoryPreferences {
public:
    static constexpr const char* FileName = "prefs.sqlite3";

    // Opens or creates the store. A file that cannot be opened, is no store of
    // ours or is damaged raises PreferencesError naming it; the file is left as it was.
    explicit SqlitePreferences(const std::filesystem::path& file);
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    void DeleteKey(const std::string& key) override;
    void Commit() override;
    const std::filesystem::path& File() const { return file_; }

protected:
    void Put(const std::string& key, Value value) override;

private:
    [[noreturn]] void Fail(const std::string& what) const;
    void Execute(const char* sql);
    void Load();
    // A prepared upsert of `rows` rows; a frame's writes go in as few statements as possible.
    sqlite3_stmt* Upsert(int rows);
    void Run(sqlite3_stmt* statement);
    // Rolls back the frame being committed and raises PreferencesError naming the file.
    [[noreturn]] void AbandonFrame();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::map<int, sqlite3_stmt*> upserts_;
    sqlite3_stmt* remove_ = nullptr;
    std::set<std::string> dirty_;
};

}  // namespace ll
