#pragma once

#include <optional>

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/session/MessageHeader.h"

namespace pelluna {

/// The base of everything that travels in a frame of its own.
class PlxMessage : public PlxTransportObject {
 public:
  PlxMessage() = default;
  explicit PlxMessage(MessageHeader header) : header(std::move(header)) {}

  bool HasHeader() const { return header.has_value(); }
  /// Throws InvalidOperationError when there is none.
  const MessageHeader& Header() const;
  MessageHeader& Header();

  int RequestId() const { return Header().requestId; }
  int ResultCode() const { return Header().resultCode; }
  int AppCode() const { return Header().appCode; }
  bool IsDiscardable() const { return Header().IsDiscardable(); }

  /// A message that has its header reads none: the codec has read it to choose the message's class.
  void Fields(Wire& wire) override;

 protected:
  /// Writes `body` as a record, or fills it from one. False when the body is absent.
  static bool BodyFields(Wire& wire, PlxTransportObject* body);

 private:
  std::optional<MessageHeader> header;
};

}  // namespace pelluna
