#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// What the written forms of dates and spans have in common.
namespace pelluna::detail {

/// Replaces each run of one letter by what `field` gives for it. Runs that it gives nothing for, text in single quotes
/// and a character after a backslash are copied.
std::string ExpandTimePattern(std::string_view pattern,
                              const std::function<std::optional<std::string>(char letter, int count)>& field);

std::string ZeroPadded(int64_t value, int digits);
/// The first `digits` decimals of the second.
std::string SecondFraction(int64_t ticks, int digits);

/// Reads a date or span from left to right. After a failed read it is never `Finished`.
class TimeScanner {
 public:
  explicit TimeScanner(std::string_view text);

  bool Take(std::string_view token);
  void Expect(std::string_view token) { failed |= !Take(token); }
  int Number(int largest);
  /// Reads ":mm[:ss[.fffffff]]" as ticks.
  int64_t MinutesAndSeconds();
  bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }
  bool Finished() const { return !failed && rest.empty(); }

 private:
  std::string_view rest;
  bool failed = false;
};

}  // namespace pelluna::detail
