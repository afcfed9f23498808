#include "protocol/codec/FrameDecoder.h"

#include "protocol/codec/PlxCommsException.h"
#include "protocol/codec/PlxIProtocolCodec.h"

namespace pelluna {
namespace {

/// The room for frames that the decoder keeps once they have been read.
constexpr size_t kKeptRoom = 64 << 10;

}  // namespace

void FrameDecoder::Append(ByteView bytes) {
  // A long frame that has been read leaves no room taken behind it.
  if (position == buffer.size() && buffer.capacity() > kKeptRoom) {
    Bytes().swap(buffer);
    position = 0;
  }
  buffer.erase(buffer.begin(), buffer.begin() + static_cast<ptrdiff_t>(position));
  position = 0;
  buffer.insert(buffer.end(), bytes.begin(), bytes.end());
}

std::optional<ByteView> FrameDecoder::Next(const PlxIProtocolCodec& codec) {
  const auto unread = ByteView(buffer).subspan(position);
  const auto prefix = codec.ReadLength(unread);
  if (!prefix) return std::nullopt;
  if (prefix->length > longest) throw CommsError("Frame of {} bytes is too long", prefix->length);
  if (unread.size() - prefix->numLengthBytes < prefix->length) return std::nullopt;
  position += prefix->numLengthBytes + prefix->length;
  return unread.subspan(prefix->numLengthBytes, prefix->length);
}

void FrameDecoder::Reset() {
  buffer.clear();
  position = 0;
}

}  // namespace pelluna
