/*
 * Keeps the error and text functions of the id out of its header, so that files using ids do not
 * include the error type.
 */
#include "protocol/model/PlxOID.h"

#include <ostream>

#include "core/diagnostics/Error.h"

namespace pelluna {

// Not constexpr, so an id constant with a number outside 40 bits fails to compile instead of
// throwing.
void PlxOID::RejectNumber(int64_t value) { throw ArgumentError("OID.ObjectNumber: ID {} out of range", value); }

std::string PlxOID::ToString(std::string_view prefix) const {
  if (IsNone()) return {};
  // Only the number counts here: an id with a class and a type but number 0 still prints as
  // "OID=~".
  if (!IsSet()) return fmt::format("{}=~", prefix);
  return fmt::format("{}={}-{}-{}-{}", prefix, ObjectClass(), ObjectType(), Server(), ObjectNumber());
}

void PrintTo(const PlxOID& id, std::ostream* out) { *out << (id ? id.ToString() : "none"); }

}  // namespace pelluna
