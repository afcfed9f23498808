#pragma once

#include "protocol/messages/PlxSyncMessageTypes.h"
#include "protocol/session/PlxService.h"
#include "protocol/session/ServiceClass.h"

namespace pelluna {

/// The base of every call to the sync server. A call names its message type kType and nests its two bodies.
struct PlxSyncService : PlxZqService {
  static constexpr ServiceClass kClass = ServiceClass::SyncServer;

  struct PlxRequest : PlxZqService::PlxRequest {};
  struct PlxResponse : PlxZqService::PlxResponse {};
};

}  // namespace pelluna
