#pragma once

#include <optional>

#include "core/data/Bytes.h"

namespace pelluna {

class PlxIProtocolCodec;

/// Cuts the bytes of one connection into frames, however the transport has chopped them.
class FrameDecoder {
 public:
  /// A peer that announces more is not waited for.
  static constexpr uint32_t kMaxFrameLength = 32 << 20;

  explicit FrameDecoder(uint32_t longest = kMaxFrameLength) : longest(longest) {}

  void Append(ByteView bytes);
  /// The payload of the next complete frame, valid until the next Append or Reset. Throws PlxCommsException for a
  /// length beyond the longest.
  std::optional<ByteView> Next(const PlxIProtocolCodec& codec);
  void Reset();

  size_t Position() const { return position; }
  size_t Length() const { return buffer.size(); }
  bool HasUnreadBytes() const { return position < buffer.size(); }

 private:
  uint32_t longest;
  Bytes buffer;
  size_t position = 0;
};

}  // namespace pelluna
