#pragma once

#include "protocol/codec/IMessageFactory.h"
#include "protocol/codec/PlxIProtocolCodec.h"
#include "protocol/codec/WireSide.h"

namespace pelluna {

/// The bit-packed protocol that both servers speak (docs/protocol.md). Holds no state of its own.
class PlxBitProtocolCodec final : public PlxIProtocolCodec {
 public:
  explicit PlxBitProtocolCodec(Ref<IMessageFactory> messageFactory, WireSide side = WireSide::Client)
      : messageFactory(std::move(messageFactory)), side(side) {}

  void WriteLength(uint32_t length, Bytes& target) const override;
  std::optional<LengthPrefix> ReadLength(ByteView bytes) const override;
  void WriteMessage(PlxMessage& message, Bytes& target) const override;
  /// An answer whose result code is not 0 comes as a PlxErrorMessage.
  Ref<PlxMessage> ReadMessage(ByteView payload) const override;

 private:
  Ref<IMessageFactory> messageFactory;
  WireSide side;
};

}  // namespace pelluna
