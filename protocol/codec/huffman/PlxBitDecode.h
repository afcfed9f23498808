#pragma once

#include <array>
#include <memory>
#include <span>

#include "protocol/codec/huffman/PlxBitCode.h"

namespace pelluna {

class PlxBitStream;

/// A decoding table, indexed by the next eight bits of input. Longer codes go on in further tables.
class PlxBitDecode {
 public:
  /// The root table for the codes of the byte values in order.
  static PlxBitDecode create(std::span<const PlxBitCode> codes);

  /// Takes one code from the stream, which must have eight bits left wherever a table is looked up.
  uint8_t decode(PlxBitStream& bits) const;

 private:
  struct Entry {
    std::unique_ptr<PlxBitDecode> next;
    uint8_t byte = 0;
    uint8_t lastBits = 0;  // how many of these eight bits belong to the code; 0 for no code
  };

  std::array<Entry, 256> entries;
};

}  // namespace pelluna
