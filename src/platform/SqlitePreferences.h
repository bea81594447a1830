#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/MemoryPreferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ll {

// The preferences store on one SQLite file. Reads and writes go to memory;
// Commit writes every changed key in one transaction (WAL journal), so a
// process killed at any moment loses at most what it wrote since the last
// commit and never leaves a damaged file. The running game owns the file alone
// (exclusive locking): a second game on the same store is refused at open.
// Of a family of keys (KeepResident) only the resident member is held in memory, with every key
// outside the family: a store of many lives costs the memory of one, and the others are read from
// the file when the menu or the archive asks for them.
class SqlitePreferences : public MemoryPreferences {
public:
    static constexpr const char* FileName = "prefs.sqlite3";
    // Stamped in the header of every store of ours ("LLpf"), so a file of another program is never taken for one.
    static constexpr int ApplicationId = 0x4C4C7066;
    static constexpr int SchemaVersion = 1;

    // Opens the store, or readies a new one that the first Commit makes with everything written before it.
    // A file that cannot be opened, is in use, is no store of ours or is damaged raises PreferencesError
    // naming it and saying which; the file is left as it was.
    // The keys of `family` (see KeepResident) stay in the file until a member of it is made resident.
    explicit SqlitePreferences(const std::filesystem::path& file, std::string family = {});
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    void DeleteKey(const std::string& key) override;
    void Commit() override;
    std::optional<std::string> FirstKeyFrom(const std::string& from) const override;
    void KeepResident(const std::string& prefix, const std::string& resident) override;
    const std::filesystem::path& File() const { return file_; }

protected:
    void Put(const std::string& key, Value value) override;
    std::optional<Value> Read(const std::string& key) const override;

private:
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    [[noreturn]] void Fail(const std::string& doing) const;
    [[noreturn]] void Refuse(const std::string& why) const;
    void Execute(const char* sql, const char* doing);
    Statement Prepare(const std::string& sql);
    // A file without our stamp is adopted only when it holds exactly the table our stores always had.
    // Refused, it is closed and the empty `companions` (journal files it did not have before) are removed.
    void RequireOurTable(const std::vector<std::filesystem::path>& companions);
    void Stamp();
    // Opens the store's file, which exists; an `unstamped` one is checked and stamped first.
    void Open(bool unstamped);
    // Makes a new store whole under another name, with every change so far, syncs it once and moves it
    // into place.
    void MakeNew();
    // Writes every change since the last commit into the open transaction.
    void WriteChanges();
    // What the file now holds needs no longer be kept as changed (nor in memory, for members let go).
    void ForgetCommitted();
    // Finalizes every statement, then closes the file.
    void Close();
    void Load();
    // Puts the rows from `from` up to `before` (or to the end) into memory, except keys changed since
    // the last commit.
    void LoadRows(const std::string& from, const std::optional<std::string>& before);
    // A prepared upsert of `rows` rows; a frame's writes go in as few statements as possible.
    sqlite3_stmt* Upsert(int rows);
    // Steps a statement to its end; on failure rolls back the frame being committed and raises
    // PreferencesError naming the file.
    void Run(sqlite3_stmt* statement);
    // A key of the family that is not its resident member: kept in the file only, once committed.
    bool AwayFromMemory(const std::string& key) const;
    // Deleted in memory and not yet in the file.
    bool DeletedSinceCommit(const std::string& key) const { return dirty_.contains(key) && !values_.contains(key); }
    // The value of a row as the store holds it (a number past what the game holds is clamped).
    static Value RowValue(sqlite3_stmt* select, int kindColumn);

    std::filesystem::path file_;
    // Declared before the statements, so they are finalized before it closes. None while a new
    // store is not yet made.
    std::unique_ptr<sqlite3, CloseDatabase> db_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    Statement remove_;
    // Reads of the file while a frame runs; a read changes nothing the caller can see.
    mutable Statement selectOne_;
    mutable Statement selectFirstFrom_;
    std::string familyPrefix_;
    std::string resident_;
    std::map<int, Statement> upserts_;
    std::set<std::string> dirty_;
};

}  // namespace ll
