/*
 * Frames messages and translates them to and from bits. A length is written seven bits to a byte,
 * the highest first, and a top bit of 1 says that another byte follows. A message goes through a
 * BitOutput or BitInput made for the call, and its own Fields method handles the contents. On
 * reading, the header comes first because it decides which message is built.
 */
#include "protocol/codec/PlxBitProtocolCodec.h"

#include "protocol/codec/BitInput.h"
#include "protocol/codec/BitOutput.h"
#include "protocol/codec/PlxCommsException.h"
#include "protocol/session/PlxErrorMessage.h"

namespace pelluna {
namespace {

constexpr uint32_t kLengthLimit = 1 << 28;
// A writer needs four bytes at most. Padding is tolerated, but not without end.
constexpr size_t kMaxLengthBytes = 16;

}  // namespace

void PlxBitProtocolCodec::WriteLength(uint32_t length, Bytes& target) const {
  if (length >= kLengthLimit) throw ArgumentError("length is out of range");
  // Testing the shifted length skips leading zero groups but keeps inner ones: 300 gives 0x82
  // 0x2C, and 16384 gives 0x81 0x80 0x00.
  for (const int shift : {21, 14, 7}) {
    if (length >> shift != 0) target.push_back(0x80 | ((length >> shift) & 0x7F));
  }
  target.push_back(length & 0x7F);
}

std::optional<PlxIProtocolCodec::LengthPrefix> PlxBitProtocolCodec::ReadLength(ByteView bytes) const {
  LengthPrefix prefix{0, 0};
  for (const uint8_t byte : bytes) {
    // Checked before the shift, so the length stays below 2^28 whatever the next byte adds.
    if (prefix.length >= kLengthLimit >> 7 || prefix.numLengthBytes == kMaxLengthBytes) {
      throw CommsError("length is out of range");
    }
    prefix.length = prefix.length << 7 | (byte & 0x7F);
    ++prefix.numLengthBytes;
    if (byte < 0x80) return prefix;
  }
  return std::nullopt;
}

void PlxBitProtocolCodec::WriteMessage(PlxMessage& message, Bytes& target) const {
  BitOutput output(side);
  output.Present(true);
  message.Fields(output);
  output.CommitTo(target);
}

Ref<PlxMessage> PlxBitProtocolCodec::ReadMessage(ByteView payload) const {
  BitInput input(payload, side);
  if (!input.Present(true)) return nullptr;
  if (!input.Present(true)) return New<PlxErrorMessage>();

  MessageHeader header;
  header.Fields(input);
  // A failed answer is complete with its header; nothing after that is read.
  if (header.resultCode != 0) return New<PlxErrorMessage>(std::move(header));

  Ref<PlxMessage> message = messageFactory->BuildMessage(header);
  if (!message) throw CommsError("null message encountered. header: {}", header.ToString());
  message->Fields(input);
  return message;
}

}  // namespace pelluna
