/*
 * Looks up an environment's connection string in the settings: "default" reads
 * "connection.default", and an empty text counts as missing.
 */
#include "content_server/data/records/CloneDB.h"

#include "content_server/data/util/Config.h"
#include "core/diagnostics/Error.h"

namespace pelluna::cms {

std::string CloneDB::ConnectionString(std::string_view environment) {
  const std::string key = fmt::format("connection.{}", environment);
  std::string text = util::Config::GetString(key);
  if (text.empty()) throw InvalidOperationError("The setting '{}' is missing", key);
  return text;
}

}  // namespace pelluna::cms
