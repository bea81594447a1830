// The preferences store on a file from outside: an input that starts like a database is the whole file;
// any other is rows of a store of ours, one a line ("<kind><type>key=value", type i, f, t, b or n for
// whole number, fraction, text, bytes or nothing). The store opens and reads every value, or refuses the
// file with a PreferencesError.
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "ScratchFolder.h"
#include "platform/SqlitePreferences.h"

namespace {

void InsertRows(const std::filesystem::path& file, std::string_view rows) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &insert, nullptr);
    while (!rows.empty()) {
        const size_t end = rows.find('\n');
        const std::string_view line = rows.substr(0, end);
        rows = end == std::string_view::npos ? std::string_view() : rows.substr(end + 1);
        if (line.size() < 2) continue;
        const size_t equals = line.find('=', 2);
        const std::string_view key = line.substr(2, equals == std::string_view::npos ? line.npos : equals - 2);
        const std::string value(equals == std::string_view::npos ? std::string_view() : line.substr(equals + 1));
        sqlite3_reset(insert);
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 2, static_cast<unsigned char>(line[0]) - '0');
        switch (line[1]) {
            case 'i': sqlite3_bind_int64(insert, 3, std::strtoll(value.c_str(), nullptr, 10)); break;
            case 'f': sqlite3_bind_double(insert, 3, std::strtod(value.c_str(), nullptr)); break;
            case 'b': sqlite3_bind_blob(insert, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT); break;
            case 'n': sqlite3_bind_null(insert, 3); break;
            default: sqlite3_bind_text(insert, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        }
        sqlite3_step(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ll;
    static const ScratchFolder scratch("store");
    const auto folder = scratch.Path() / "data";
    const auto file = folder / SqlitePreferences::FileName;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.starts_with("SQLite format 3")) {
        std::ofstream(file, std::ios::binary).write(input.data(), static_cast<std::streamsize>(input.size()));
    } else {
        { SqlitePreferences create(file); }
        InsertRows(file, input);
    }
    try {
        SqlitePreferences store(file);
        for (const auto& [key, value] : store.Values()) {
            store.Describe(key);
            store.GetInt(key, 0);
            store.GetFloat(key, 0.0F);
            store.GetString(key, "");
        }
        store.SetString("written after", "a frame");
        store.Commit();
    } catch (const PreferencesError&) {
        // The documented refusal: the message names the file and what is wrong with it.
    }
    return 0;
}
