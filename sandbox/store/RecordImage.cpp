/*
 * Walks a record's fields through the Wire interface and appends each to one buffer. Values of
 * fixed size are copied as they lie in memory, and a value that can be missing has a presence byte
 * before it.
 */
#include "sandbox/store/RecordImage.h"

#include <bit>
#include <cstring>

#include "protocol/codec/WireDate.h"

namespace pelluna::sandbox {

// Clearing keeps the capacity, so later records seldom need to allocate.
const Bytes& RecordImage::Of(PlxTransportObject& record) {
  image.clear();
  Record(record);
  return image;
}

template <class T>
void RecordImage::Put(T value) {
  const size_t at = image.size();
  image.resize(at + sizeof(T));
  std::memcpy(image.data() + at, &value, sizeof(T));
}

// The length first, so that no two sequences of values lay out alike.
void RecordImage::PutRun(ByteView bytes) {
  // Without it "ab", "c" and "a", "bc" would both give "abc"; the lengths 2, 1 and 1, 2 tell them
  // apart.
  Put<int64_t>(static_cast<int64_t>(bytes.size()));
  image.insert(image.end(), bytes.begin(), bytes.end());
}

bool RecordImage::Present(bool present) {
  Put<uint8_t>(present);
  return present;
}

int RecordImage::Count(int count) {
  Put(count);
  return count;
}

// A server writes a bit before each plain element of a collection.
bool RecordImage::PlainElement() { return Present(true); }

void RecordImage::Field(bool& value) { Put<uint8_t>(value); }
void RecordImage::Field(uint8_t& value) { Put(value); }
void RecordImage::Field(int16_t& value) { Put(value); }
void RecordImage::Field(int32_t& value) { Put(value); }
void RecordImage::Field(int64_t& value) { Put(value); }
// By their bits, as they are encoded.
void RecordImage::Field(float& value) { Put(std::bit_cast<uint32_t>(value)); }
// So 0.0 and -0.0 differ although they compare equal, and a NaN with unchanged bits counts as
// unchanged.
void RecordImage::Field(double& value) { Put(std::bit_cast<uint64_t>(value)); }

void RecordImage::Field(String& value) {
  // None is a single 0 byte, while an empty string is a 1 followed by the length 0.
  if (!Present(!value.IsNone())) return;
  PutRun(AsBytes(value.View()));
}

void RecordImage::Field(std::optional<Bytes>& value) {
  if (Present(value.has_value())) PutRun(*value);
}

void RecordImage::Field(PlxOID& value) {
  if (!Present(!value.IsNone())) return;
  Put(value.ObjectClass());
  Put(value.ObjectType());
  Put(value.Server());
  Put(value.ObjectNumber());
}

void RecordImage::Field(std::optional<DateTime>& value) {
  if (Present(value.has_value())) Put(WireDate::ToSeconds(*value));
}

void RecordImage::Enumeration(std::optional<int64_t>& value, const EnumTable& table) {
  if (Present(value.has_value())) {
    const std::string name = table.NameOf(*value);
    PutRun(AsBytes(name));
  }
}

}  // namespace pelluna::sandbox
