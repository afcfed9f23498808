#pragma once

#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "content_server/data/postgres/ConnectionString.h"

struct pg_conn;

namespace pelluna::cms {

struct ConnectionCloser {
  void operator()(pg_conn* connection) const;
};
using Connection = std::unique_ptr<pg_conn, ConnectionCloser>;

/// The unused connections of one connection string. Safe for any thread.
class ConnectionPool {
 public:
  explicit ConnectionPool(ConnectionString settings) : settings(std::move(settings)) {}

  /// The process's pool for that string.
  static std::shared_ptr<ConnectionPool> For(std::string_view connectionString);

  /// An unused connection that is still alive, or else a new one. Throws DbException.
  Connection Take();
  /// Keeps the connection for the next taker if it is sound and there is room, and closes it otherwise.
  void Give(Connection connection);

 private:
  Connection Open() const;

  const ConnectionString settings;
  std::mutex mutex;
  std::vector<Connection> unused;
};

}  // namespace pelluna::cms
