#pragma once

#include <optional>

#include "core/data/Bytes.h"
#include "protocol/session/PlxMessage.h"

namespace pelluna {

/// Turns messages into bytes and back, and reads and writes the length that stands before each frame.
class PlxIProtocolCodec : public Counted {
 public:
  struct LengthPrefix {
    uint32_t length;
    size_t numLengthBytes;
  };

  virtual void WriteLength(uint32_t length, Bytes& target) const = 0;
  /// Nothing while the prefix at the start of `bytes` is incomplete.
  virtual std::optional<LengthPrefix> ReadLength(ByteView bytes) const = 0;
  virtual void WriteMessage(PlxMessage& message, Bytes& target) const = 0;
  /// The message in a frame's payload. None when the payload says that it holds none.
  virtual Ref<PlxMessage> ReadMessage(ByteView payload) const = 0;

  /// What goes to a transport: the length, the message and an end byte.
  Bytes EncodeFrame(PlxMessage& message) const;
};

}  // namespace pelluna
