/*
 * Parses a filter or sort order by recursive descent and builds the SQL while reading. Filter,
 * Term and Factor handle OR, AND and the single tests in turn, each calling the next. All of them
 * eat from the front of the same remaining text, and constants add to the shared parameters, so
 * the order of calls follows the order of the text. Reject ends the parse from any depth by
 * throwing.
 */
#include "content_server/data/records/objects/ObjectFilter.h"

#include <algorithm>

#include "content_server/data/db/Sql.h"
#include "core/diagnostics/Error.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"

namespace pelluna::cms::ObjectFilter {
namespace {

// Each NOT or bracket goes one level down. This bounds the recursion, so that a long run of
// brackets gets an error and does not exhaust the stack.
constexpr int kMaxDepth = 64;

bool IsWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || Text::IsDigit(c) || c == '_' || c == '.';
}

class Parser {
 public:
  Parser(std::string_view source, const TblDef& table) : source(source), rest(source), table(table) {}

  Condition WholeFilter() {
    std::string where = Filter(0);
    ExpectEnd();
    return Condition(std::move(where), std::move(parameters));
  }

  std::string WholeOrder() {
    std::string order = SortKey();
    while (Take(",")) order += ", " + SortKey();
    ExpectEnd();
    return order;
  }

 private:
  std::string SortKey() {
    const std::string column = Sql::Quote(Column().name);
    if (Take("desc")) return column + " desc";
    Take("asc");
    return column;
  }

  std::string Filter(int depth) {
    // SQL also ranks AND above OR, so "a or b and c" needs no extra brackets to keep the meaning
    // it was parsed with.
    std::string sql = Term(depth);
    while (Take("or")) sql += " or " + Term(depth);
    return sql;
  }

  std::string Term(int depth) {
    std::string sql = Factor(depth);
    while (Take("and")) sql += " and " + Factor(depth);
    return sql;
  }

  std::string Factor(int depth) {
    if (depth > kMaxDepth) Reject();
    if (Take("not")) return "not " + Factor(depth + 1);
    if (Take("(")) {
      const std::string inner = Filter(depth + 1);
      Expect(")");
      return '(' + inner + ')';
    }
    const ColDef& column = Column();
    const std::string test = Test();
    // Without a test the column itself is the condition, which works only for a boolean.
    if (test.empty() && column.type != DbType::Bool) Reject();
    return Sql::Quote(column.name) + test;
  }

  std::string Test() {
    // Longer signs come first. If "<" were tried before "<=", then "a <= 5" would leave "= 5",
    // which is no constant.
    for (const char* comparison : {"<>", "!=", "<=", ">=", "=", "<", ">"}) {
      if (Take(comparison))
        return fmt::format(" {} {}", comparison, table.Find(PeekWord()) ? Sql::Quote(Column().name) : Constant());
    }
    if (Take("is")) {
      const bool isNegated = Take("not");
      Expect("null");
      return isNegated ? " is not null" : " is null";
    }
    const std::string negation = Take("not") ? " not" : "";
    if (Take("like")) return negation + " like " + Constant();
    if (Take("ilike")) return negation + " ilike " + Constant();
    if (Take("in")) return negation + " in " + ConstantList();
    if (!negation.empty()) Reject();
    return {};
  }

  std::string ConstantList() {
    Expect("(");
    std::string list = Constant();
    while (Take(",")) list += ", " + Constant();
    Expect(")");
    return '(' + list + ')';
  }

  /// Bound as text, which takes the type of the column that it is compared with.
  std::string Constant() {
    if (Take("true")) return Sql::Bind(parameters, true);
    if (Take("false")) return Sql::Bind(parameters, false);
    if (rest.starts_with('\'')) return Sql::Bind(parameters, QuotedText());
    std::string number = Take("-") ? "-" : "";
    number += TakeWord();
    if (!Parse::TryDouble(number)) Reject();
    return Sql::Bind(parameters, std::move(number));
  }

  std::string QuotedText() {
    std::string text;
    while (rest.starts_with('\'')) {
      const size_t end = rest.find('\'', 1);
      if (end == std::string_view::npos) Reject();
      text += rest.substr(1, end - 1);
      rest.remove_prefix(end + 1);
      // A quote right after the closing one is a doubled quote. For 'it''s' the first round adds
      // "it" and a quote, the second adds "s", giving "it's".
      if (rest.starts_with('\'')) text += '\'';
    }
    return text;
  }

  const ColDef& Column() {
    const ColDef* column = table.Find(TakeWord());
    if (!column) Reject();
    return *column;
  }

  std::string_view PeekWord() {
    // On blank text the search gives npos, which min cuts to the size, as remove_prefix must not
    // go beyond the end.
    rest.remove_prefix(std::min(rest.find_first_not_of(Text::kWhiteSpace), rest.size()));
    size_t length = 0;
    while (length < rest.size() && IsWordCharacter(rest[length])) ++length;
    return rest.substr(0, length);
  }

  std::string_view TakeWord() {
    const std::string_view word = PeekWord();
    rest.remove_prefix(word.size());
    return word;
  }

  /// A keyword or a sign, if it comes next.
  bool Take(std::string_view token) {
    const std::string_view word = PeekWord();
    // Keywords are compared with the whole next word, so "order" is not taken as OR. Signs only
    // need to be a prefix, since no space has to follow them.
    if (IsWordCharacter(token.front()) ? !Text::EqualsIgnoreCase(word, token) : !rest.starts_with(token)) return false;
    rest.remove_prefix(token.size());
    return true;
  }

  void Expect(std::string_view token) {
    if (!Take(token)) Reject();
  }

  void ExpectEnd() const {
    // Without this, "a = 1 b" would be accepted and the rest silently dropped.
    if (!Text::IsBlank(rest)) Reject();
  }

  [[noreturn]] void Reject() const {
    throw ArgumentError("This is not a filter or sort order that can be used: {}", source);
  }

  const std::string_view source;
  std::string_view rest;
  const TblDef& table;
  Parameters parameters;
};

}  // namespace

Condition ParseCondition(std::string_view filter, const TblDef& table) {
  return Text::IsBlank(filter) ? Condition("true") : Parser(filter, table).WholeFilter();
}

std::string ParseOrder(std::string_view sortOrder, const TblDef& table) {
  return Text::IsBlank(sortOrder) ? "" : Parser(sortOrder, table).WholeOrder();
}

}  // namespace pelluna::cms::ObjectFilter
