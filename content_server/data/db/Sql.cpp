/*
 * Prepares outside text for use in a statement: names are quoted, and values become parameters
 * that the text only refers to.
 */
#include "content_server/data/db/Sql.h"

#include <fmt/core.h>

#include "core/text/Text.h"

namespace pelluna::cms::Sql {

std::string Quote(std::string_view identifier) { return '"' + Text::Replace(identifier, "\"", "\"\"") + '"'; }

std::string Name(std::string_view name) {
  std::string quoted;
  for (const std::string& piece : Text::Split(Text::Trim(name), '.')) {
    if (!quoted.empty()) quoted += '.';
    // A piece already in quotes keeps its case, others are lowered as PostgreSQL does with bare
    // names: Public."Role" gives "public"."Role".
    const bool keepsCase = piece.size() > 2 && piece.front() == '"' && piece.back() == '"';
    quoted += Quote(keepsCase ? piece.substr(1, piece.size() - 2) : Text::ToLower(piece));
  }
  return quoted;
}

std::string EscapeLike(std::string_view text) {
  std::string escaped;
  for (const char character : text) {
    if (character == '%' || character == '_' || character == '@' || character == '\\') escaped += '\\';
    escaped += character;
  }
  return escaped;
}

DbCommand FillMarker(std::string_view query, std::string value) {
  constexpr std::string_view kMarker = "{0}";
  // The quotes go first, because a parameter name left inside a literal would be read as plain
  // text.
  const std::string text = Text::Replace(query, "'{0}'", kMarker);
  // A parameter for each marker, so that each can take the type that its place asks for.
  DbCommand command;
  size_t start = 0;
  for (size_t marker; (marker = text.find(kMarker, start)) != std::string::npos; start = marker + kMarker.size()) {
    command.text += text.substr(start, marker - start) + Bind(command.parameters, value);
  }
  command.text += text.substr(start);
  return command;
}

std::string Bind(Parameters& parameters, DbValue value) {
  // The name comes from the size before the addition: @p0, then @p1. It stays unique while the
  // list grows only through here.
  parameters.push_back({fmt::format("@p{}", parameters.size()), std::move(value)});
  return parameters.back().name;
}

}  // namespace pelluna::cms::Sql
