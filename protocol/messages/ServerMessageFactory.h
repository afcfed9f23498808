#pragma once

#include "protocol/codec/IMessageFactory.h"

namespace pelluna {

/// Builds what a server receives: requests, and the notifications to the sync server.
class ServerMessageFactory final : public IMessageFactory {
 public:
  Ref<PlxMessage> BuildMessage(const MessageHeader& header) override;
};

}  // namespace pelluna
