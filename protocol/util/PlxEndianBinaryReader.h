#pragma once

#include <optional>
#include <span>
#include <string>

#include "protocol/util/ByteStream.h"
#include "protocol/util/PlxEndianBitConverter.h"

namespace pelluna {

/// Reads typed values in a chosen byte order from a stream that it owns. Running out of bytes throws IoError.
class PlxEndianBinaryReader {
 public:
  PlxEndianBinaryReader(PlxEndianBitConverter bitConverter, ByteStream stream,
                        TextEncoding encoding = TextEncoding::Utf8)
      : bitConverter(bitConverter), stream(std::move(stream)), encoding(encoding) {}

  PlxEndianBitConverter BitConverter() const { return bitConverter; }
  TextEncoding Encoding() const { return encoding; }
  const ByteStream& BaseStream() const { return stream; }

  /// Every read after this throws InvalidOperationError.
  void Close() { disposed = true; }
  void Seek(int offset, SeekOrigin origin) { OpenStream().Seek(offset, origin); }

  template <FixedWidth T>
  T Read() {
    return bitConverter.To<T>(ReadExactly(sizeof(T)));
  }
  /// These three give fewer at the end of the stream.
  size_t Read(std::span<uint8_t> buffer);
  size_t Read(std::span<char16_t> characters);
  Bytes ReadBytes(int count);
  Bytes ReadBytesOrThrow(int count);
  /// The next UTF-16 code unit of the text, or -1 at the end.
  int ReadChar();

  /// Groups of seven bits, the least significant first.
  int32_t Read7BitEncodedInt() { return ReadGroups(Endianness::LittleEndian); }
  int32_t ReadBigEndian7BitEncodedInt() { return ReadGroups(Endianness::BigEndian); }
  /// A byte count in groups of seven bits, then the text.
  std::string ReadString();

 private:
  ByteStream& OpenStream();
  ByteView ReadExactly(size_t count);
  int32_t ReadGroups(Endianness order);

  PlxEndianBitConverter bitConverter;
  ByteStream stream;
  TextEncoding encoding;
  std::optional<char16_t> lowSurrogate;  // the second half of the character read last
  bool disposed = false;
};

}  // namespace pelluna
