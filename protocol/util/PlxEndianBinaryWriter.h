#pragma once

#include <array>
#include <string_view>

#include "protocol/util/ByteStream.h"
#include "protocol/util/PlxEndianBitConverter.h"

namespace pelluna {

/// Writes typed values in a chosen byte order to a stream that it owns.
class PlxEndianBinaryWriter {
 public:
  explicit PlxEndianBinaryWriter(PlxEndianBitConverter bitConverter, ByteStream stream = {},
                                 TextEncoding encoding = TextEncoding::Utf8)
      : bitConverter(bitConverter), stream(std::move(stream)), encoding(encoding) {}

  PlxEndianBitConverter BitConverter() const { return bitConverter; }
  TextEncoding Encoding() const { return encoding; }
  const ByteStream& BaseStream() const { return stream; }

  /// Every write after this throws InvalidOperationError.
  void Close() { disposed = true; }
  void Seek(int offset, SeekOrigin origin) { OpenStream().Seek(offset, origin); }

  template <FixedWidth T>
  void Write(T value) {
    std::array<uint8_t, sizeof(T)> buffer;
    bitConverter.CopyBytes(value, buffer);
    Write(buffer);
  }
  void Write(ByteView bytes) { OpenStream().Write(bytes); }
  /// The encoded characters with no length before them.
  void WriteChars(std::string_view text) { Write(Encode(text)); }
  /// The byte count in groups of seven bits, then the text.
  void WriteString(std::string_view text);
  /// Groups of seven bits, the least significant first.
  void Write7BitEncodedInt(int32_t value);

 private:
  ByteStream& OpenStream();
  Bytes Encode(std::string_view text) const;

  PlxEndianBitConverter bitConverter;
  ByteStream stream;
  TextEncoding encoding;
  bool disposed = false;
};

}  // namespace pelluna
