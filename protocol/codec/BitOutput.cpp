#include "protocol/codec/BitOutput.h"

#include "protocol/codec/PlxCommsException.h"
#include "protocol/codec/WireDate.h"
#include "protocol/util/PlxNumberUtils.h"

namespace pelluna {

void BitOutput::CommitTo(Bytes& target) {
  Bytes written = bitStream.TakeWritten();
  if (target.empty()) {
    target = std::move(written);
  } else {
    target.insert(target.end(), written.begin(), written.end());
  }
}

bool BitOutput::Present(bool present) { return !bitStream.Put(!present); }

int BitOutput::Count(int count) {
  bitStream.PutCompressed<int32_t>(count);
  return count;
}

bool BitOutput::PlainElement() { return Side() == WireSide::Client || Present(true); }

void BitOutput::Field(bool& value) { bitStream.Put(value); }
void BitOutput::Field(uint8_t& value) { bitStream.PutByte(value); }
void BitOutput::Field(int16_t& value) { bitStream.PutCompressed(value); }
void BitOutput::Field(int32_t& value) { bitStream.PutCompressed(value); }
void BitOutput::Field(int64_t& value) { bitStream.PutCompressed(value); }
void BitOutput::Field(float& value) { bitStream.PutFixed(PlxNumberUtils::GetIntBits(value)); }
void BitOutput::Field(double& value) { bitStream.PutFixed(PlxNumberUtils::GetLongBits(value)); }

void BitOutput::WriteRun(ByteView bytes) {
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

// Ids and dates make most of the fields of a message, so each is put in one step.

void BitOutput::Field(PlxOID& value) {
  if (value.IsNone()) {
    bitStream.Put(true);
    return;
  }
  const auto objectClass = PlxBitStream::CompressedCode(value.ObjectClass(), sizeof(int32_t));
  const auto type = PlxBitStream::CompressedCode(value.ObjectType(), sizeof(int32_t));
  const auto server = PlxBitStream::CompressedCode(value.Server(), sizeof(int32_t));
  const auto number = PlxBitStream::CompressedCode(value.ObjectNumber(), sizeof(int64_t));
  if (!objectClass || !type || !server || !number) {
    Present(true);
    return Write(value.ObjectClass(), value.ObjectType(), value.Server(), value.ObjectNumber());
  }
  const PlxBitStream::Code codes[] = {{0, 1}, *objectClass, *type, *server, *number};
  bitStream.PutCodes(codes);
}

void BitOutput::Field(std::optional<DateTime>& value) {
  if (!value) {
    bitStream.Put(true);
    return;
  }
  const auto seconds = static_cast<uint64_t>(WireDate::ToSeconds(*value));
  const PlxBitStream::Code codes[] = {{0, 1}, {seconds >> 32, 32}, {seconds & 0xFFFF'FFFF, 32}};
  bitStream.PutCodes(codes);
}

void BitOutput::Enumeration(std::optional<int64_t>& value, const EnumTable& table) {
  Write(value ? String(table.NameOf(*value)) : String());
}

}  // namespace pelluna
