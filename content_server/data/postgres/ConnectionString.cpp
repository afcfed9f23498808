/*
 * Reads a connection string from left to right. For each setting Parse cuts off the key, TakeValue
 * cuts off the value with its semicolon, and Apply stores it. The helpers shorten the same view,
 * so the key must be taken before the value. Of a repeated key the last value counts, and an
 * unknown key is an error.
 */
#include "content_server/data/postgres/ConnectionString.h"

#include "core/diagnostics/Error.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"

namespace pelluna::cms {
namespace {

[[noreturn]] void Malformed() { throw FormatError("The connection string is malformed"); }

std::string_view TakeUntil(std::string_view& rest, char end) {
  const std::string_view taken = rest.substr(0, rest.find(end));
  // Drops the end character too. When it is missing, "abc" is taken whole and the minimum of 4 and
  // 3 keeps the removal within the text.
  rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
  return taken;
}

std::string TakeValue(std::string_view& rest) {
  while (rest.starts_with(' ')) rest.remove_prefix(1);
  if (!rest.starts_with('"') && !rest.starts_with('\'')) return Text::Trim(TakeUntil(rest, ';'));

  const char quote = rest.front();
  std::string value;
  // Each pass takes the text up to the next quote. A quote right after that is a doubled one:
  // "a""b" gives a, then a quote, then b.
  while (rest.starts_with(quote)) {
    rest.remove_prefix(1);
    if (rest.find(quote) == std::string_view::npos) Malformed();
    value += TakeUntil(rest, quote);
    if (rest.starts_with(quote)) value += quote;
  }
  // Only blanks may stand between the closing quote and the semicolon.
  if (!Text::Trim(TakeUntil(rest, ';')).empty()) Malformed();
  return value;
}

int Count(std::string_view value) {
  const auto number = Parse::TryInt(value);
  if (!number || *number < 0) Malformed();
  return *number;
}

void Apply(ConnectionString& settings, std::string_view key, std::string value) {
  if (key == "server")
    settings.server = std::move(value);
  else if (key == "port")
    settings.port = std::move(value);
  else if (key == "database")
    settings.database = std::move(value);
  else if (key == "user id")
    settings.userId = std::move(value);
  else if (key == "password")
    settings.password = std::move(value);
  else if (key == "sslmode")
    settings.sslMode = Text::ToLower(value);
  else if (key == "timeout")
    settings.timeout = Count(value);
  else if (key == "pooling")
    settings.pooling = Text::EqualsIgnoreCase(value, "true");
  else if (key == "maxpoolsize")
    settings.maxPoolSize = Count(value);
  else
    Malformed();
}

}  // namespace

ConnectionString ConnectionString::Parse(std::string_view text) {
  if (Text::IsBlank(text)) throw FormatError("The connection string is empty");
  ConnectionString settings;
  while (!Text::IsBlank(text)) {
    const std::string key = Text::ToLower(Text::Trim(TakeUntil(text, '=')));
    Apply(settings, key, TakeValue(text));
  }
  return settings;
}

std::string ConnectionString::Quote(std::string_view value) {
  // Spaces count as well, since TakeValue trims a bare value and would lose them at its ends.
  if (value.find_first_of(";='\" \t\r\n") == std::string_view::npos) return std::string(value);
  return '"' + Text::Replace(value, "\"", "\"\"") + '"';
}

}  // namespace pelluna::cms
