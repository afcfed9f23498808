#include "protocol/codec/huffman/PlxBitDecode.h"

#include "protocol/codec/PlxBitStream.h"
#include "protocol/codec/PlxCommsException.h"

namespace pelluna {

PlxBitDecode PlxBitDecode::create(std::span<const PlxBitCode> codes) {
  PlxBitDecode root;
  for (size_t value = 0; value < codes.size(); ++value) {
    const Bytes& code = codes[value].array();
    PlxBitDecode* table = &root;
    for (const uint8_t byte : ByteView(code).first(code.size() - 1)) {
      std::unique_ptr<PlxBitDecode>& next = table->entries[byte].next;
      if (!next) next = std::make_unique<PlxBitDecode>();
      table = next.get();
    }
    const int lastBits = (codes[value].depth() - 1) % 8 + 1;
    for (int rest = 0; rest < 1 << (8 - lastBits); ++rest) {
      table->entries[code.back() + rest] = {nullptr, static_cast<uint8_t>(value), static_cast<uint8_t>(lastBits)};
    }
  }
  return root;
}

uint8_t PlxBitDecode::decode(PlxBitStream& bits) const {
  const Entry* entry = &entries[bits.PeekByte()];
  while (entry->next) {
    bits.GetByte();
    entry = &entry->next->entries[bits.PeekByte()];
  }
  if (entry->lastBits == 0) throw CommsError("The bits are no code");
  bits.SetPosition(bits.Position() + entry->lastBits);
  return entry->byte;
}

}  // namespace pelluna
