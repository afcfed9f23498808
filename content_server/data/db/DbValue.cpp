#include "content_server/data/db/DbValue.h"

#include <cmath>

#include "content_server/data/util/Radix.h"
#include "core/diagnostics/Error.h"
#include "core/text/Parse.h"

namespace pelluna::cms {

DbValue::DbValue(const String& text) {
  if (!text.IsNone()) content = text.Str();
}

bool DbValue::ToBool() const {
  if (const auto* flag = If<bool>()) return *flag;
  if (const auto* text = If<std::string>()) return Parse::Bool(*text);
  return ToDouble() != 0;
}

int32_t DbValue::ToInt32() const {
  const int64_t number = ToInt64();
  if (!std::in_range<int32_t>(number)) throw OutOfRangeError("{} does not fit into 32 bits", number);
  return static_cast<int32_t>(number);
}

int64_t DbValue::ToInt64() const {
  if (const auto* number = If<int64_t>()) return *number;
  // Parsed as an integer, not through a double, which would lose digits above 2^53.
  if (const auto* text = If<std::string>()) return Parse::Int64(*text);
  // In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
  const double rounded = std::nearbyint(ToDouble());
  // 2^63 is one more than the largest int64_t, hence the exclusive upper bound. The negated test
  // also catches NaN, which fails both comparisons.
  if (!(rounded >= -0x1p63 && rounded < 0x1p63)) throw OutOfRangeError("{} does not fit into 64 bits", rounded);
  return static_cast<int64_t>(rounded);
}

double DbValue::ToDouble() const {
  if (IsNull()) return 0;
  if (const auto* number = If<double>()) return *number;
  if (const auto* number = If<float>()) return *number;
  if (const auto* number = If<int64_t>()) return static_cast<double>(*number);
  if (const auto* flag = If<bool>()) return *flag;
  return Parse::Double(ToText());
}

DateTime DbValue::ToDateTime() const {
  if (IsNull()) return {};
  if (const auto* time = If<DateTime>()) return *time;
  return DateTime::Parse(ToText());
}

Bytes DbValue::ToBytes() const {
  if (IsNull()) return {};
  if (const auto* bytes = If<Bytes>()) return *bytes;
  throw FormatError("The value is not a sequence of bytes");
}

std::string DbValue::ToText() const {
  if (const auto* text = If<std::string>()) return *text;
  if (const auto* number = If<int64_t>()) return std::to_string(*number);
  if (const auto* flag = If<bool>()) return *flag ? "True" : "False";
  if (const auto* number = If<float>()) return fmt::format("{}", *number);
  if (const auto* number = If<double>()) return fmt::format("{}", *number);
  if (const auto* time = If<DateTime>()) return time->ToIsoString();
  if (const auto* bytes = If<Bytes>()) return "\\x" + Radix::BinToHex(*bytes);
  return {};
}

}  // namespace pelluna::cms
