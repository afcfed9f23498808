/*
 * Keeps idle libpq connections for reuse, with one pool for each connection string. Take hands out
 * the most recently returned live one or opens another, and Give puts it back. The pool's mutex
 * guards just the idle list; connections in use are not counted, so maxPoolSize limits what is
 * kept, not what is open.
 */
#include "content_server/data/postgres/ConnectionPool.h"

#include <libpq-fe.h>
#include <poll.h>

#include <map>

#include "content_server/data/db/DbException.h"
#include "core/text/Text.h"

namespace pelluna::cms {
namespace {

/// The server says nothing to an unused connection, except that it is hanging up.
bool IsStillAlive(PGconn* connection) {
  pollfd socket{PQsocket(connection), POLLIN, 0};
  // With a timeout of 0 this returns at once. Anything but 0 means waiting input, a hang-up or an
  // error, and the connection is not reused.
  return poll(&socket, 1, 0) == 0;
}

}  // namespace

void ConnectionCloser::operator()(pg_conn* connection) const { PQfinish(connection); }

std::shared_ptr<ConnectionPool> ConnectionPool::For(std::string_view connectionString) {
  static std::mutex mutex;
  // Keyed by the exact text, so two spellings of the same settings get separate pools. Entries are
  // not removed.
  static std::map<std::string, std::shared_ptr<ConnectionPool>, std::less<>> pools;

  const std::lock_guard lock(mutex);
  auto found = pools.find(connectionString);
  if (found == pools.end()) {
    found = pools.emplace(connectionString, std::make_shared<ConnectionPool>(ConnectionString::Parse(connectionString)))
                .first;
  }
  return found->second;
}

Connection ConnectionPool::Take() {
  {
    const std::lock_guard lock(mutex);
    while (!unused.empty()) {
      Connection connection = std::move(unused.back());
      unused.pop_back();
      // A dead connection is closed as it leaves the loop body, and the next one is tried.
      if (IsStillAlive(connection.get())) return connection;
    }
  }
  // Opened after the lock is released, so a slow connect does not hold up other threads.
  return Open();
}

void ConnectionPool::Give(Connection connection) {
  // An open or failed transaction, a running command or a broken connection is not idle. Returning
  // here destroys the connection, which closes it, so the next taker inherits no transaction.
  if (!settings.pooling || PQtransactionStatus(connection.get()) != PQTRANS_IDLE) return;
  const std::lock_guard lock(mutex);
  if (static_cast<int>(unused.size()) < settings.maxPoolSize) unused.push_back(std::move(connection));
}

Connection ConnectionPool::Open() const {
  const std::string timeout = std::to_string(settings.timeout);
  // The reader and the parameter scanner rely on these two output and quoting styles.
  const std::string options =
      fmt::format("-c statement_timeout={}s -c DateStyle=ISO -c standard_conforming_strings=on", timeout);
  // Keys and values pair up by position, and both lists must end in a null pointer.
  const char* const keys[] = {
      "host", "port", "dbname", "user", "password", "sslmode", "connect_timeout", "options", "client_encoding",
      nullptr};
  const char* const values[] = {settings.server.c_str(),
                                settings.port.c_str(),
                                settings.database.c_str(),
                                settings.userId.c_str(),
                                settings.password.c_str(),
                                settings.sslMode.c_str(),
                                timeout.c_str(),
                                options.c_str(),
                                "UTF8",
                                nullptr};

  Connection connection(PQconnectdbParams(keys, values, /*expand_dbname=*/0));
  // libpq returns an object even when connecting fails, which is where the message comes from; the
  // throw then closes it.
  if (PQstatus(connection.get()) != CONNECTION_OK) {
    throw DbException(
        fmt::format("Unable to connect to the database: {}", Text::Trim(PQerrorMessage(connection.get()))));
  }
  PQsetNoticeProcessor(connection.get(), [](void*, const char*) {}, nullptr);
  return connection;
}

}  // namespace pelluna::cms
