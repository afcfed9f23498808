#pragma once

#include "protocol/codec/IMessageFactory.h"

namespace pelluna {

/// Builds what a client receives: answers and pushes.
class ZqMessageFactory final : public IMessageFactory {
 public:
  Ref<PlxMessage> BuildMessage(const MessageHeader& header) override;
};

}  // namespace pelluna
