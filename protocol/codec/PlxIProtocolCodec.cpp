#include "protocol/codec/PlxIProtocolCodec.h"

#include <algorithm>

namespace pelluna {

Bytes PlxIProtocolCodec::EncodeFrame(PlxMessage& message) const {
  Bytes payload;
  WriteMessage(message, payload);
  Bytes frame;
  frame.reserve(payload.size() + 9);
  WriteLength(static_cast<uint32_t>(std::min<size_t>(payload.size() + 1, UINT32_MAX)), frame);
  frame.insert(frame.end(), payload.begin(), payload.end());
  frame.push_back(0);
  return frame;
}

}  // namespace pelluna
