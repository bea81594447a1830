#pragma once
#include <string>

namespace ll {

// What went wrong with an SQLite file, in words a player can act on: a read-only folder or a
// full disk must not read as a damaged store, or good saves may be deleted for nothing.
// `code` is SQLite's extended result code, `systemErrno` the operating system's error behind it.
std::string DescribeSqliteFailure(int code, int systemErrno);

// Whether the failure is the disk refusing to take more data.
bool IsDiskFull(int code, int systemErrno);

}  // namespace ll
