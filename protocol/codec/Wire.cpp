#include "protocol/codec/Wire.h"

#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "protocol/codec/PlxCommsException.h"

namespace pelluna {
namespace {

// Far beyond any rule tree or nest of containers, and far below what would overflow the stack.
constexpr int kMaxDepth = 100;

}  // namespace

void Wire::Record(PlxTransportObject& record) {
  if (depth >= kMaxDepth) throw CommsError("Records nested deeper than {}", kMaxDepth);
  ++depth;
  record.Fields(*this);
  --depth;
  if (reading) record.OnDeserialized();
}

void Wire::Field(char16_t& value) {
  auto unit = static_cast<int16_t>(value);
  Field(unit);
  value = static_cast<char16_t>(unit);
}

void Wire::Field(std::optional<std::vector<int32_t>>& value) {
  const int count = Count(value ? static_cast<int>(value->size()) : -1);
  if (count < 0) return value.reset();
  if (reading) value.emplace(count);
  for (int32_t& element : *value) Field(element);
}

String Wire::Key(String key) {
  Field(key);
  if (key.IsNone()) throw CommsError("A dictionary key is missing");
  return key;
}

// Peers cannot read an entry back without a key, so it is left out; the note is for debugging only.
void Wire::EmptyKeyIgnored() { Log::Debug("Empty key ignored"); }

void Wire::MissingEnumValue() { throw IoError("Invalid enum value: null"); }

void Wire::RequireClassOf(const std::type_info*& first, const PlxTransportObject& element, const char* collection) {
  if (!first) first = &typeid(element);
  if (*first == typeid(element)) return;
  throw CommsError("{} must be homogenous. Element is {}. Should be {}", collection, ReadableTypeName(typeid(element)),
                   ReadableTypeName(*first));
}

}  // namespace pelluna
