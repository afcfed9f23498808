#pragma once

#include "protocol/messages/PlxSyncMessageTypes.h"
#include "protocol/session/PlxNotifyMsg.h"

namespace pelluna {

/// A one-way message from the client to the sync server.
class PlxSyncNotify : public PlxNotifyMsg {
 protected:
  PlxSyncNotify(int messageType, Ref<PlxRequest> body) : PlxNotifyMsg(std::move(body)) {
    Header().svcClass = ServiceClass::SyncServer;
    Header().msgType = messageType;
  }
};

}  // namespace pelluna
