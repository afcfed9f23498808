/*
 * Keeps all settings in one process-wide table behind one mutex. The typed getters fetch the text
 * through GetString and parse it afterwards, so the lock is held only for the lookup and the copy.
 */
#include "content_server/data/util/Config.h"

#include <map>
#include <mutex>

#include "core/text/Parse.h"

namespace pelluna::cms::util::Config {
namespace {

struct Table {
  std::mutex mutex;
  // The transparent comparison lets find take a string_view without building a string.
  std::map<std::string, std::string, std::less<>> values;
};

Table& Settings() {
  static Table table;
  return table;
}

}  // namespace

void Set(std::string_view key, std::string_view value) {
  const std::lock_guard lock(Settings().mutex);
  Settings().values[std::string(key)] = value;
}

void Clear() {
  const std::lock_guard lock(Settings().mutex);
  Settings().values.clear();
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::lock_guard lock(Settings().mutex);
  const auto found = Settings().values.find(key);
  // Returns a copy made under the lock, since another thread may change the entry right
  // afterwards.
  return found == Settings().values.end() || found->second.empty() ? std::string(fallback) : found->second;
}

// A missing setting arrives as an empty text, which does not parse. "abc" likewise gives the
// fallback.
int32_t GetInt(std::string_view key, int32_t fallback) { return Parse::TryInt(GetString(key)).value_or(fallback); }
int64_t GetLong(std::string_view key, int64_t fallback) { return Parse::TryInt64(GetString(key)).value_or(fallback); }
double GetDouble(std::string_view key, double fallback) { return Parse::TryDouble(GetString(key)).value_or(fallback); }
bool GetBool(std::string_view key, bool fallback) { return Parse::TryBool(GetString(key)).value_or(fallback); }

}  // namespace pelluna::cms::util::Config
