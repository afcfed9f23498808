/*
 * Stores byte strings in one SQLite table, with every statement going through Run, which prepares,
 * binds, steps once and finalizes. InTransaction groups the calls made inside it, and any
 * exception from them undoes the group and is passed on.
 */
#include "sandbox/store/Database.h"

#include <sqlite3.h>

#include "core/diagnostics/Error.h"

namespace pelluna::sandbox {

Database::Database(const std::string& path) : path(path), connection(nullptr, &sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &opened);
  // SQLite usually gives a connection even when opening fails, and it must be closed, so it gets
  // its owner before the check.
  connection.reset(opened);
  if (result != SQLITE_OK) throw IoError("Cannot open {}: {}", path, sqlite3_errstr(result));
  // Once taken, the file lock is kept until the connection closes, so a second process gets
  // SQLITE_BUSY.
  Run("PRAGMA locking_mode = EXCLUSIVE");
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = NORMAL");
  Run("CREATE TABLE IF NOT EXISTS states (owner INTEGER, name TEXT, bytes BLOB, PRIMARY KEY (owner, name))");
}

std::optional<Bytes> Database::Read(const std::string& name, int64_t owner) {
  return Run("SELECT bytes FROM states WHERE owner = ?1 AND name = ?2", owner, name);
}

void Database::Write(const std::string& name, int64_t owner, ByteView bytes) {
  Run("REPLACE INTO states VALUES (?1, ?2, ?3)", owner, name, bytes);
}

void Database::DeleteOwner(int64_t owner) { Run("DELETE FROM states WHERE owner = ?1", owner); }

void Database::InTransaction(const std::function<void()>& changes) {
  Run("BEGIN");
  try {
    changes();
    Run("COMMIT");
  } catch (...) {
    // Some errors make SQLite roll back by itself. A second ROLLBACK would then fail and hide the
    // first exception.
    if (!sqlite3_get_autocommit(connection.get())) Run("ROLLBACK");
    throw;
  }
}

std::optional<Bytes> Database::Run(const char* sql, int64_t owner, const std::string& name, ByteView bytes) {
  sqlite3_stmt* statement = nullptr;
  int result = sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, &sqlite3_finalize);
  if (result == SQLITE_OK) {
    const int parameters = sqlite3_bind_parameter_count(statement);
    if (parameters >= 1) sqlite3_bind_int64(statement, 1, owner);
    // SQLITE_STATIC makes no copy, which works because the name and the bytes outlive the
    // statement, finalized before Run returns.
    if (parameters >= 2) sqlite3_bind_text(statement, 2, name.c_str(), -1, SQLITE_STATIC);
    if (parameters >= 3) sqlite3_bind_blob64(statement, 3, bytes.data(), bytes.size(), SQLITE_STATIC);
    result = sqlite3_step(statement);
  }
  if (result == SQLITE_DONE) return std::nullopt;
  if (result == SQLITE_BUSY) throw IoError("Another sandbox is using {}", path);
  if (result != SQLITE_ROW) throw IoError("{}: {}", path, sqlite3_errmsg(connection.get()));
  const auto* column = static_cast<const uint8_t*>(sqlite3_column_blob(statement, 0));
  // An empty blob gives a null pointer and length 0, hence empty Bytes, which differs from nullopt
  // for no row.
  return Bytes(column, column + sqlite3_column_bytes(statement, 0));
}

}  // namespace pelluna::sandbox
