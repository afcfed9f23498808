#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/diagnostics/Error.h"
#include "core/object/Ref.h"

namespace pelluna {

/// Why a promise was rejected: nothing, an application code, a text or an error record.
class Reason {
 public:
  Reason() = default;
  Reason(int code) : code(code) {}
  template <class Enum>
    requires std::is_enum_v<Enum>
  Reason(Enum code) : code(static_cast<int>(code)) {}
  template <class Text>
    requires std::is_convertible_v<const Text&, std::string_view> && (!std::is_null_pointer_v<Text>)
  Reason(const Text& text) : text(std::string_view(text)) {}
  template <class T>
  Reason(const Ref<T>& record) : record(record.Object()) {}

  /// The reason of a promise whose last Deferred was dropped before it settled.
  static Reason Abandoned();

  bool IsNothing() const { return !code && !text && !record; }
  bool IsAbandoned() const { return abandoned; }
  const std::optional<int>& Code() const { return code; }
  template <class CodeOrEnum>
  bool IsCode(CodeOrEnum wanted) const {
    return code == static_cast<int>(wanted);
  }
  const std::optional<std::string>& Text() const { return text; }
  template <class T>
  Ref<T> Record() const {
    return record.As<T>();
  }

  /// The code in digits, the text, the record's class or "".
  std::string ToString() const;

 private:
  std::optional<int> code;
  std::optional<std::string> text;
  Ref<Counted> record;
  bool abandoned = false;
};

/// Thrown by awaiting a rejected promise. Throwing it in a promise coroutine or a Then handler rejects with that
/// reason; unlike any other exception it is an answer, not a fault, and is not reported.
class Rejected : public Error {
 public:
  explicit Rejected(Reason reason = {});

  Reason reason;
};

}  // namespace pelluna

template <>
struct fmt::formatter<pelluna::Reason> : fmt::formatter<fmt::string_view> {
  fmt::appender format(const pelluna::Reason& reason, fmt::format_context& context) const;
};
