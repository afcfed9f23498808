#pragma once

#include "protocol/messages/PlxClientMessageTypes.h"
#include "protocol/session/PlxIExecutable.h"
#include "protocol/session/PlxNotifyMsg.h"

namespace pelluna {

/// A server's push. It reaches its listeners on the bus, on the channel named after its class (kChannel).
class PlxClientNotify : public PlxNotifyMsg, public PlxIExecutable {
 public:
  /// Queues the push with the session's owner, who posts it when a frame has time.
  void Execute(PlxSession& session) override;

  /// The name of the class.
  std::string Channel() const;

 protected:
  PlxClientNotify(int messageType, Ref<PlxRequest> body);
};

}  // namespace pelluna
