#include "protocol/util/PlxEndianBinaryReader.h"

#include <algorithm>

#include "core/diagnostics/Error.h"
#include "core/text/Utf8.h"

namespace pelluna {
namespace {

size_t CheckedCount(int count) {
  if (count < 0) throw OutOfRangeError("count");
  return static_cast<size_t>(count);
}

}  // namespace

ByteStream& PlxEndianBinaryReader::OpenStream() {
  if (disposed) throw InvalidOperationError("EndianBinaryReader is disposed");
  return stream;
}

ByteView PlxEndianBinaryReader::ReadExactly(size_t count) {
  const ByteView bytes = OpenStream().Read(count);
  const size_t missing = count - bytes.size();
  if (missing > 0)
    throw IoError("End of stream reached with {} byte{} left to read.", missing, missing == 1 ? "" : "s");
  return bytes;
}

size_t PlxEndianBinaryReader::Read(std::span<uint8_t> buffer) {
  const ByteView bytes = OpenStream().Read(buffer.size());
  std::copy(bytes.begin(), bytes.end(), buffer.begin());
  return bytes.size();
}

size_t PlxEndianBinaryReader::Read(std::span<char16_t> characters) {
  OpenStream();
  for (size_t count = 0; count < characters.size(); ++count) {
    const int unit = ReadChar();
    if (unit < 0) return count;
    characters[count] = static_cast<char16_t>(unit);
  }
  return characters.size();
}

Bytes PlxEndianBinaryReader::ReadBytes(int count) {
  const ByteView bytes = OpenStream().Read(CheckedCount(count));
  return {bytes.begin(), bytes.end()};
}

Bytes PlxEndianBinaryReader::ReadBytesOrThrow(int count) {
  const ByteView bytes = ReadExactly(CheckedCount(count));
  return {bytes.begin(), bytes.end()};
}

int PlxEndianBinaryReader::ReadChar() {
  const ByteView unread = OpenStream().Unread();
  if (lowSurrogate) return *std::exchange(lowSurrogate, std::nullopt);
  if (unread.empty()) return -1;
  if (encoding == TextEncoding::Ascii) return stream.Read(1)[0] < 0x80 ? unread[0] : '?';
  if (encoding == TextEncoding::Utf16) {
    return stream.Read(2).size() == 2 ? PlxEndianBitConverter::Little().To<char16_t>(unread) : -1;
  }
  size_t length = 0;
  Utf8::Next(AsText(unread), length);
  const std::u16string units = Utf8::ToUtf16(AsText(stream.Read(length)));
  if (units.size() > 1) lowSurrogate = units[1];
  return units[0];
}

int32_t PlxEndianBinaryReader::ReadGroups(Endianness order) {
  uint32_t value = 0;
  for (int shift = 0; shift <= 28; shift += 7) {
    const uint32_t byte = Read<uint8_t>();
    value = order == Endianness::BigEndian ? value << 7 | (byte & 0x7F) : value | (byte & 0x7F) << shift;
    if (byte < 0x80) return static_cast<int32_t>(value);
  }
  throw IoError("Invalid 7-bit encoded integer in stream.");
}

std::string PlxEndianBinaryReader::ReadString() {
  Bytes bytes = ReadBytesOrThrow(Read7BitEncodedInt());
  std::u16string units(bytes.size(), u'\0');
  units.resize(PlxEndianBinaryReader(bitConverter, ByteStream(std::move(bytes)), encoding).Read(std::span(units)));
  return Utf8::FromUtf16(units);
}

}  // namespace pelluna
