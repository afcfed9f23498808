/*
 * Counts, joins and prints Strings; PrintTo quotes a present text, so none and "none" look
 * different.
 */
#include "core/text/String.h"

#include <ostream>

#include "core/text/Utf8.h"

namespace pelluna {

int String::Length() const { return Utf8::Length(text); }

// Joining none with none gives "", not none.
String String::Joined(std::string_view a, std::string_view b) {
  std::string joined;
  joined.reserve(a.size() + b.size());
  joined.append(a).append(b);
  return joined;
}

void PrintTo(const String& text, std::ostream* out) { *out << (text.IsNone() ? "none" : '"' + text.Str() + '"'); }

}  // namespace pelluna
