/*
 * Rewrites named parameters as numbered ones in a single pass. TokenLength cuts the next token off
 * the text, ParameterNames looks up those that begin with "@", and the rest is copied unchanged.
 * Literals, quoted names and comments come out as whole tokens, so an "@" inside them is not
 * looked up. The resulting list points into the command's parameters, so the command must outlive
 * it unchanged.
 */
#include "content_server/data/postgres/NumberedStatement.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "content_server/data/db/DbException.h"
#include "core/text/Text.h"

namespace pelluna::cms {
namespace {

bool IsWordCharacter(char c) {
  // Bytes with the high bit set belong to UTF-8 letters outside ASCII, which may occur in names.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || (c & 0x80) != 0;
}

size_t EndOfWord(std::string_view sql, size_t from) {
  while (from < sql.size() && IsWordCharacter(sql[from])) ++from;
  return from;
}

size_t Past(std::string_view sql, std::string_view closer, size_t from) {
  const size_t found = sql.find(closer, from);
  // Without a closer the token runs to the end of the text.
  return found == std::string_view::npos ? sql.size() : found + closer.size();
}

size_t EndOfEscapedLiteral(std::string_view sql) {
  size_t at = 2;
  while (at < sql.size()) {
    // Steps over two characters, so that neither an escaped nor a doubled quote ends the literal.
    // A final backslash carries the position past the end, hence the return of the size below.
    if (sql[at] == '\\' || sql.substr(at, 2) == "''") {
      at += 2;
    } else if (sql[at++] == '\'') {
      return at;
    }
  }
  return sql.size();
}

/// The length of the literal, quoted name, comment, word or single character that the text starts with.
size_t TokenLength(std::string_view sql) {
  switch (sql.front()) {
    case '\'':
    // A doubled quote needs no special case: 'a''b' is cut into 'a' and 'b', and both are copied
    // as they are.
    case '"': return Past(sql, sql.substr(0, 1), 1);
    case '-': return sql.starts_with("--") ? Past(sql, "\n", 2) : 1;
    case '/': return sql.starts_with("/*") ? Past(sql, "*/", 2) : 1;
    case '@': return EndOfWord(sql, 1);
    case '$': {
      // The tag includes the character after the word: $$ and $body$ open a literal that runs to
      // the same tag, while "$1 " does not end in "$" and yields a single character.
      const std::string_view tag = sql.substr(0, EndOfWord(sql, 1) + 1);
      return tag.size() > 1 && tag.back() == '$' ? Past(sql, tag, tag.size()) : 1;
    }
    default:
      if (sql.starts_with("E'") || sql.starts_with("e'")) return EndOfEscapedLiteral(sql);
      // Taking whole words keeps the e of a name like size from being seen as a literal's prefix.
      // At least 1, or the caller's loop would not advance.
      return std::max<size_t>(EndOfWord(sql, 0), 1);
  }
}

/// The parameters by their names as lowered, each to the last of that name. A name given two different values is kept
/// as an error, which only a statement that uses it raises.
class ParameterNames {
 public:
  explicit ParameterNames(const Parameters& parameters) {
    for (const DbParameter& parameter : parameters) {
      const auto [entry, isNew] = byName.try_emplace(Text::ToLower(parameter.name), Entry{&parameter, false});
      if (isNew) continue;
      const DbValue& held = entry->second.parameter->value;
      // NULL and empty text both read as "", so nullness is compared separately. The flag stays
      // set once raised: the values 1, 2, 2 still conflict.
      entry->second.conflicting = entry->second.conflicting || held.IsNull() != parameter.value.IsNull() ||
                                  held.ToText() != parameter.value.ToText();
      entry->second.parameter = &parameter;
    }
  }

  const DbParameter* Find(std::string_view name) const {
    const auto found = byName.find(Text::ToLower(name));
    if (found == byName.end()) return nullptr;
    if (found->second.conflicting)
      throw DbParamException(fmt::format("Parameter {} is given two different values", name));
    return found->second.parameter;
  }

 private:
  struct Entry {
    const DbParameter* parameter;
    bool conflicting;
  };
  std::unordered_map<std::string, Entry> byName;
};

}  // namespace

NumberedStatement::NumberedStatement(const DbCommand& command) {
  text.reserve(command.text.size());
  const ParameterNames names(command.parameters);
  std::unordered_map<const DbParameter*, size_t> numbers;
  for (std::string_view rest = command.text; !rest.empty();) {
    const std::string_view token = rest.substr(0, TokenLength(rest));
    rest.remove_prefix(token.size());

    const DbParameter* parameter = token.front() == '@' ? names.Find(token) : nullptr;
    if (!parameter) {
      text += token;
      continue;
    }
    // A parameter used again keeps its first number: "@x, @y, @x" becomes "$1, $2, $1", with two
    // entries in the list.
    const auto [number, isNew] = numbers.try_emplace(parameter, parameters.size() + 1);
    if (isNew) parameters.push_back(parameter);
    text += '$';
    text += std::to_string(number->second);
  }
}

}  // namespace pelluna::cms
