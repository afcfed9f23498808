#include "protocol/codec/PlxIProtocolCodec.h"

#include <algorithm>

namespace pelluna {

Bytes PlxIProtocolCodec::EncodeFrame(PlxMessage& message) const {
  // The message stays in its buffer: for a large one, a second buffer costs more than the encoding.
  Bytes frame;
  WriteMessage(message, frame);
  frame.push_back(0);
  Bytes prefix;
  WriteLength(static_cast<uint32_t>(std::min<size_t>(frame.size(), UINT32_MAX)), prefix);
  frame.insert(frame.begin(), prefix.begin(), prefix.end());
  return frame;
}

}  // namespace pelluna
