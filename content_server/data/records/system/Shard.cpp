/*
 * Builds a connection string for another database from its row in system.shards, which is read
 * through the default connection.
 */
#include "content_server/data/records/system/Shard.h"

#include "content_server/data/postgres/ConnectionString.h"

namespace pelluna::cms {

std::string Shard::ConnectionStringByShard(ShardNumber shard) {
  const int number = static_cast<int>(shard);
  const auto row = DatabaseObject::GetDb()->Fetch(
      "select server, port, databasename, username, password from system.shards "
      "where isenabled and isreplicated and shardnum = @shardnum",
      {{"@shardnum", number}});
  if (!row->Read()) throw ArgumentError("There is no shard {}", number);
  // The row is checked first, so a number below 1 gives an empty string only if it is listed;
  // otherwise it throws.
  if (number < 1) return {};

  const auto value = [&](int column) { return ConnectionString::Quote(row->GetText(column)); };
  return fmt::format("Server={0};Port={1};Database={2};User ID={3};Password={4};Pooling=true; MaxPoolSize=100",
                     value(0), value(1), value(2), value(3), value(4));
}

}  // namespace pelluna::cms
