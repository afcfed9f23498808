/*
 * Independent functions that read numbers from ids and texts and rewrite search text and paths.
 */
#include "content_server/data/util/Util.h"

#include <algorithm>

#include "content_server/data/db/Sql.h"
#include "content_server/data/util/Config.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"

namespace pelluna::cms::Util {

// The type is the remainder by 4096, so 8197 gives 5.
int16_t GetObjectTypeNumber(int64_t objectId) { return static_cast<int16_t>(objectId % 4096); }

std::string GetConfig(std::string_view key) { return util::Config::GetString(key); }

bool IsLong(std::string_view text) { return Parse::TryInt64(text).has_value(); }

bool IsYYMMDate(std::string_view text) {
  // The length test also keeps the substr positions below from wrapping: "912" splits into year 9
  // and month 12.
  if ((text.size() != 3 && text.size() != 4) || !Parse::TryInt(text)) return false;
  const int year = Parse::TryInt(text.substr(0, text.size() - 2)).value_or(0);
  const int month = Parse::TryInt(text.substr(text.size() - 2)).value_or(0);
  return year >= 1 && year <= 99 && month >= 1 && month <= 12;
}

std::string Fix(std::string_view text, bool exactMatch) {
  if (text.empty()) return {};
  // Escaping comes before the outer percent signs are added, so that those stay wildcards.
  const std::string literal = Sql::EscapeLike(Text::Trim(text));
  return exactMatch ? literal : '%' + literal + '%';
}

std::string FullTextString(std::string_view search) {
  std::string query;
  bool startsWord = false;
  for (const char c : search) {
    // Only a space separates words; other characters are dropped without splitting, so "rock-n
    // roll" gives "rockn | roll".
    if (c == ' ') startsWord = !query.empty();
    if (!(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9')) continue;
    if (std::exchange(startsWord, false)) query += " | ";
    query += c;
  }
  return query;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  // An empty folder gets no slash, which would make the path absolute.
  if (!path.empty() && !path.ends_with('\\') && !path.ends_with('/')) path += '/';
  path += name;
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

}  // namespace pelluna::cms::Util
