/*
 * Builds the abandoned reason and turns reasons into text, which both the Rejected message and fmt
 * use.
 */
#include "core/async/Reason.h"

#include <fmt/format.h>

#include "core/diagnostics/Failure.h"

namespace pelluna {

Reason Reason::Abandoned() {
  Reason reason("The operation was abandoned");
  reason.abandoned = true;
  return reason;
}

std::string Reason::ToString() const {
  if (code) return std::to_string(*code);
  if (const Counted* object = record.Get()) return ReadableTypeName(typeid(*object));
  return text.value_or("");
}

// The Error base is initialized before the member, so the message is formatted while the parameter
// still holds its contents.
Rejected::Rejected(Reason reason) : Error("Rejected: {}", reason), reason(std::move(reason)) {}

}  // namespace pelluna

fmt::appender fmt::formatter<pelluna::Reason>::format(const pelluna::Reason& reason,
                                                      fmt::format_context& context) const {
  return formatter<string_view>::format(reason.ToString(), context);
}
