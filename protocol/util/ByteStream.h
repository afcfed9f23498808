#pragma once

#include <cstdint>
#include <utility>

#include "core/data/Bytes.h"

namespace pelluna {

enum class SeekOrigin { Begin, Current, End };

/// How a binary reader or writer turns characters into bytes. UTF-16 is little-endian.
enum class TextEncoding { Utf8, Utf16, Ascii };

/// Bytes in memory with a position, which may lie past their end.
class ByteStream {
 public:
  ByteStream() = default;
  explicit ByteStream(Bytes bytes) : bytes(std::move(bytes)) {}

  const Bytes& Content() const { return bytes; }
  size_t Position() const { return position; }
  void Seek(int64_t offset, SeekOrigin origin = SeekOrigin::Begin);

  ByteView Unread() const;
  /// Up to `count` bytes, valid until the next write.
  ByteView Read(size_t count);
  /// Overwrites what is there and grows as needed, filling a gap with zeros.
  void Write(ByteView source);

 private:
  Bytes bytes;
  size_t position = 0;
};

}  // namespace pelluna
