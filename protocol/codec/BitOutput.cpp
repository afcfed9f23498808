/*
 * Turns field values into bits by appending them to bitStream. Plain values go through Append,
 * while strings and byte blocks become a count followed by aligned bytes, with -1 standing for
 * none. An enumeration is written as its name from the table. CommitTo empties the stream, so the
 * object can then be used again.
 */
#include "protocol/codec/BitOutput.h"

#include "protocol/codec/PlxCommsException.h"

namespace pelluna {

void BitOutput::CommitTo(Bytes& target) {
  Bytes written = bitStream.TakeWritten();
  if (target.empty()) {
    target = std::move(written);
  } else {
    target.insert(target.end(), written.begin(), written.end());
  }
}

// A 0 bit means present. Put returns the bit it wrote, so the double negation hands `present`
// back.
bool BitOutput::Present(bool present) { return !bitStream.Put(!present); }

int BitOutput::Count(int count) {
  bitStream.PutCompressed<int32_t>(count);
  return count;
}

bool BitOutput::PlainElement() { return Side() == WireSide::Client || Present(true); }

void BitOutput::Field(bool& value) { bitStream.Put(value); }
void BitOutput::Field(uint8_t& value) { bitStream.PutByte(value); }
void BitOutput::Field(int16_t& value) { Append(value); }
void BitOutput::Field(int32_t& value) { Append(value); }
void BitOutput::Field(int64_t& value) { Append(value); }
void BitOutput::Field(float& value) { Append(value); }
void BitOutput::Field(double& value) { Append(value); }
void BitOutput::Field(PlxOID& value) { Append(value); }
void BitOutput::Field(std::optional<DateTime>& value) { Append(value); }

void BitOutput::WriteRun(ByteView bytes) {
  // Count takes an int, so a larger size could turn negative, and -1 already means none.
  if (bytes.size() > INT32_MAX) throw CommsError("Could not serialize value: {} bytes", bytes.size());
  Count(static_cast<int>(bytes.size()));
  bitStream.PutBytesAligned(bytes);
}

void BitOutput::Field(String& value) {
  if (value.IsNone()) {
    Count(-1);
  } else {
    WriteRun(AsBytes(value.View()));
  }
}

void BitOutput::Field(std::optional<Bytes>& value) {
  if (value) {
    WriteRun(*value);
  } else {
    Count(-1);
  }
}

void BitOutput::Enumeration(std::optional<int64_t>& value, const EnumTable& table) {
  Write(value ? String(table.NameOf(*value)) : String());
}

}  // namespace pelluna
