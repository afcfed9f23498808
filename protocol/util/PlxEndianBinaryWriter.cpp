/*
 * Encodes text and puts it on the owned stream; each write passes through OpenStream, so a closed
 * writer throws before any byte goes out.
 */
#include "protocol/util/PlxEndianBinaryWriter.h"

#include "core/diagnostics/Error.h"
#include "core/text/Utf8.h"
#include "protocol/util/PlxTextUtils.h"

namespace pelluna {

ByteStream& PlxEndianBinaryWriter::OpenStream() {
  if (disposed) throw InvalidOperationError("EndianBinaryWriter is disposed");
  return stream;
}

Bytes PlxEndianBinaryWriter::Encode(std::string_view text) const {
  if (encoding == TextEncoding::Utf8) return PlxTextUtils::ToUtf8Bytes(text);
  if (encoding == TextEncoding::Ascii) return PlxTextUtils::ToAsciiBytes(text);
  Bytes bytes;
  // Low byte first, whatever the converter's byte order: U+20AC becomes AC 20.
  for (const char16_t unit : Utf8::ToUtf16(text)) bytes.insert(bytes.end(), {uint8_t(unit), uint8_t(unit >> 8)});
  return bytes;
}

void PlxEndianBinaryWriter::WriteString(std::string_view text) {
  const Bytes bytes = Encode(text);
  Write7BitEncodedInt(static_cast<int32_t>(bytes.size()));
  Write(bytes);
}

void PlxEndianBinaryWriter::Write7BitEncodedInt(int32_t value) {
  if (value < 0) throw OutOfRangeError("Value must be greater than or equal to 0.");
  // The cast keeps the low eight bits, and a set top bit says that more follows: 300 goes out as
  // AC 02.
  for (; value >= 0x80; value >>= 7) Write(static_cast<uint8_t>(value | 0x80));
  Write(static_cast<uint8_t>(value));
}

}  // namespace pelluna
