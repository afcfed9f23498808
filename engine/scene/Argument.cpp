/*
 * Grades how well one argument of a call by name suits a parameter, so that callers can choose an
 * operation before converting anything. The templates in the header pick the Match method for the
 * parameter's type, and As then reads the member that `kind` points to.
 */
#include "engine/scene/Argument.h"

#include <charconv>

namespace pelluna {
namespace {

template <class Number>
bool ReadWhole(std::string_view text, Number& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must take up the whole text, so "12px" stays text.
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

Argument Argument::Literal(const String& text) {
  Argument argument(text);
  argument.isLiteral = true;
  // Integers are tried before reals, since "3" reads as both and a real does not match an integer
  // parameter. "1.5" stops the integer at the dot and becomes a real.
  if (text == "true" || text == "false") {
    argument.kind = Kind::Bool;
    argument.integer = text == "true";
  } else if (ReadWhole(text, argument.integer)) {
    argument.kind = Kind::Integer;
  } else if (ReadWhole(text, argument.real)) {
    argument.kind = Kind::Real;
  }
  return argument;
}

Argument Argument::Missing() {
  Argument argument(nullptr);
  // Without this mark, the null would also match text and default-constructible parameters.
  argument.isMissing = true;
  return argument;
}

void Argument::SetObject(Counted* value) {
  kind = value ? Kind::Object : Kind::None;
  object = value;
}

Match Argument::MatchBool() const { return kind == Kind::Bool ? Match::Exact : Match::None; }

Match Argument::MatchInteger() const {
  if (kind == Kind::Integer) return Match::Exact;
  return kind == Kind::Enum ? Match::Converted : Match::None;
}

Match Argument::MatchReal() const {
  if (kind == Kind::Real) return Match::Exact;
  return kind == Kind::Integer ? Match::Converted : Match::None;
}

Match Argument::MatchText() const {
  if (kind == Kind::Text) return Match::Exact;
  // A literal keeps its text as written, so "12" can still fill a text parameter.
  return kind == Kind::None || isLiteral ? Match::Converted : Match::None;
}

Match Argument::MatchObject(const std::type_info& wanted, bool isInstance) const {
  if (kind == Kind::None) return Match::Converted;
  if (!isInstance) return Match::None;
  const Counted& instance = *object;
  return typeid(instance) == wanted ? Match::Exact : Match::Converted;
}

}  // namespace pelluna
