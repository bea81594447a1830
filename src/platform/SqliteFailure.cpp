/*
 * Turns an SQLite result code and the system's errno into a phrase that can follow a store's name
 * in an error message.
 */
#include "platform/SqliteFailure.h"

#include <sqlite3.h>

#include <cerrno>

namespace ll {

bool IsDiskFull(int code, int systemErrno) {
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778 = 3 * 256 +
    // 10, and 778 & 0xFF gives 10, SQLITE_IOERR.
    return (code & 0xFF) == SQLITE_FULL || systemErrno == ENOSPC || systemErrno == EDQUOT || systemErrno == EFBIG;
}

std::string DescribeSqliteFailure(int code, int systemErrno) {
    const int primary = code & 0xFF;
    // Tested first: an I/O error with ENOSPC behind it would otherwise be reported as a disk error
    // further down.
    if (IsDiskFull(code, systemErrno)) return "cannot be written: the disk is full";
    if (primary == SQLITE_READONLY || systemErrno == EROFS || systemErrno == EACCES || systemErrno == EPERM) {
        return "cannot be written: the file or its folder is read-only";
    }
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return "is in use by another running game";
    if (primary == SQLITE_CORRUPT) return "is damaged";
    if (primary == SQLITE_NOTADB) return "is damaged or is not a store of this game";
    if (primary == SQLITE_IOERR) return "could not be read or written: the disk reported an error";
    if (primary == SQLITE_CANTOPEN) return "cannot be opened";
    if (primary == SQLITE_NOMEM) return "could not be used: out of memory";
    return "could not be used";
}

}  // namespace ll
