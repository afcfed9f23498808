#pragma once

#include "protocol/messages/PlxUserMessageTypes.h"
#include "protocol/session/PlxService.h"
#include "protocol/session/ServiceClass.h"

namespace pelluna {

/// The base of every call to the user server. A call names its message type kType and nests its two bodies.
struct PlxUserService : PlxZqService {
  static constexpr ServiceClass kClass = ServiceClass::UserServer;

  struct PlxRequest : PlxZqService::PlxRequest {};
  struct PlxResponse : PlxZqService::PlxResponse {};
};

/// The calls that a client may make, which are all that this program knows.
using PlxClientService = PlxUserService;

}  // namespace pelluna
