/*
 * Decodes one value at a time from the bit stream, in exactly the order the fields were written,
 * since nothing in the stream names them. Integers wider than a byte come in compressed form,
 * floating-point values and dates at fixed width, and optional values after a bit that is set when
 * they are absent.
 */
#include "protocol/codec/BitInput.h"

#include "protocol/codec/PlxCommsException.h"
#include "protocol/codec/WireDate.h"
#include "protocol/util/PlxNumberUtils.h"
#include "protocol/util/PlxTextUtils.h"

namespace pelluna {

int BitInput::Count(int) {
  const auto count = bitStream.GetCompressed<int32_t>();
  // Zero and negative counts use up no budget and are left to the caller to interpret.
  if (count <= 0) return count;
  if (count > bitStream.Remaining()) throw IoError("Buffer underflow");  // every element takes a bit at least
  // The budget is shared by all collections read through this object: after one of 1,500,000
  // elements, one of 600,000 throws because 500,000 are left.
  if (count > elementsLeft) throw CommsError("More than {} elements in one message", kMaxElements);
  elementsLeft -= count;
  return count;
}

// On the server side no bit is consumed and the element counts as present.
bool BitInput::PlainElement() { return Side() == WireSide::Server || Present(true); }

void BitInput::Field(bool& value) { value = bitStream.Get(); }
void BitInput::Field(uint8_t& value) { value = bitStream.GetByte(); }
void BitInput::Field(int16_t& value) { value = bitStream.GetCompressed<int16_t>(); }
void BitInput::Field(int32_t& value) { value = bitStream.GetCompressed<int32_t>(); }
void BitInput::Field(int64_t& value) { value = bitStream.GetCompressed<int64_t>(); }
void BitInput::Field(float& value) { value = PlxNumberUtils::IntBitsToFloat(bitStream.GetFixed<int32_t>()); }
void BitInput::Field(double& value) { value = PlxNumberUtils::LongBitsToDouble(bitStream.GetFixed<int64_t>()); }

void BitInput::Field(String& value) {
  const auto count = bitStream.GetCompressed<int32_t>();
  // Any negative count yields a default `String`, whereas the byte field below accepts only -1 as
  // absent.
  value = count < 0 ? String() : String(PlxTextUtils::FromUtf8Bytes(bitStream.GetBytesAligned(count)));
}

void BitInput::Field(std::optional<Bytes>& value) {
  const auto count = bitStream.GetCompressed<int32_t>();
  if (count == -1) return value.reset();
  if (count < 0) throw CommsError("Invalid byte count: {}", count);
  const auto bytes = bitStream.GetBytesAligned(count);
  value.emplace(bytes.begin(), bytes.end());
}

void BitInput::Field(PlxOID& value) {
  if (!Present(true)) {
    value = nullptr;
    return;
  }
  const auto objectClass = bitStream.GetCompressed<int32_t>();
  const auto objectType = bitStream.GetCompressed<int32_t>();
  const auto server = bitStream.GetCompressed<int32_t>();
  // The first three parts are read into locals because C++ leaves the evaluation order of
  // arguments open, and the reads must follow the stream.
  value = PlxOID(objectClass, objectType, server, bitStream.GetCompressed<int64_t>());
}

void BitInput::Field(std::optional<DateTime>& value) {
  if (!Present(true)) return value.reset();
  value = WireDate::FromSeconds(bitStream.GetFixed<int64_t>());
}

void BitInput::Enumeration(std::optional<int64_t>& value, const EnumTable& table) {
  const auto name = Read<String>();
  if (name.IsNone()) return value.reset();
  // An unknown name throws, but an absent one just leaves the value empty.
  value = table.Parse(name.View());
  if (!value) throw IoError("Invalid enum value: {}", name);
}

}  // namespace pelluna
