#pragma once

#include "protocol/session/PlxMessage.h"

namespace pelluna {

/// Chooses the class of an incoming message by its header.
class IMessageFactory : public Counted {
 public:
  /// A message with a header and an empty body of the right class, for the codec to fill; none for an unknown type.
  /// A client builds PlxResponseMessages and pushes, a server PlxRequestMessages and notifications.
  virtual Ref<PlxMessage> BuildMessage(const MessageHeader& header) = 0;
};

}  // namespace pelluna
