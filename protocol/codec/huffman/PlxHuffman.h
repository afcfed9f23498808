#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "protocol/codec/huffman/PlxBitCode.h"
#include "protocol/codec/huffman/PlxBitDecode.h"
#include "protocol/util/ByteStream.h"

namespace pelluna {

/// A prefix code for the 256 byte values. The table of code lengths defines it, so two ends need share only that.
class PlxHuffman {
 public:
  /// The shortest code for 256 frequencies.
  static PlxHuffman FromFrequencies(std::span<const int64_t> frequencies);
  /// Throws PlxCommsException unless the 256 lengths fill the code space exactly.
  explicit PlxHuffman(ByteView depths);

  /// Replaces what the stream holds from its position on with the encoded block. The position stays.
  void enhuff(ByteView plain, ByteStream& stream) const;
  /// Throws when the block ends inside a code.
  Bytes dehuff(ByteView block) const;

  const Bytes& getDepths() const { return depths; }
  const PlxBitCode& CodeOf(uint8_t value) const { return codes[value]; }
  /// Whether no code is a prefix of another.
  bool verify() const;

  bool operator==(const PlxHuffman& other) const { return depths == other.depths; }
  int32_t GetHashCode() const;

 private:
  Bytes depths;
  std::vector<PlxBitCode> codes;
  PlxBitDecode decodes;
};

}  // namespace pelluna
