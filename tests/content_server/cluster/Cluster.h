#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "content_server/data/postgres/ConnectionPool.h"
#include "core/system/TemporaryFolder.h"

namespace pelluna::cms {

/// A throw-away PostgreSQL server on a Unix socket in a private folder. It ends with this object or, after a crash,
/// with the process.
class Cluster {
 public:
  Cluster();
  ~Cluster() { Stop(); }

  std::string SocketFolder() const { return folder.Path(); }
  std::string ConnectionString(std::string_view database) const;

  /// Creates a database from content_server/sql.
  void CreateContentDatabase(const std::string& database) const;
  /// Runs statements that are separated by semicolons.
  void Run(std::string_view database, const std::string& script) const;

 private:
  pid_t Start(std::vector<std::string> arguments) const;
  void AwaitConnections();
  void Stop();

  TemporaryFolder folder;
  pid_t server = 0;
};

/// Statements sent straight through libpq.
class BareConnection {
 public:
  BareConnection(const Cluster& cluster, std::string_view database);

  void RunScript(const std::string& script);
  /// Looks at every value of the result, and returns the number of rows.
  int Query(const char* sql, const std::vector<std::string>& values);

 private:
  Connection connection;
};

}  // namespace pelluna::cms
