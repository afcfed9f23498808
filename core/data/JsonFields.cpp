/*
 * Does the part of reading a record that needs no template: it looks up a key, and puts that key
 * in front of any failure's message.
 */
#include "core/data/JsonFields.h"

#include "core/diagnostics/Error.h"

namespace pelluna {

void JsonFields::ReadField(std::string_view key, void* field, void (*read)(const Json&, void*)) const {
  const Json* member = source->Find(key);
  if (!member) return;
  try {
    read(*member, field);
  } catch (const FormatError& error) {
    // Each enclosing record adds its own key in turn, so the message of a nested fault spells out
    // the path to it.
    throw FormatError("{}: {}", key, error.what());
  }
}

void detail::ThrowJsonDoesNotFit(const Json& json) { throw FormatError("{} is out of range", json.ToString()); }

}  // namespace pelluna
