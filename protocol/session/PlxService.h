#pragma once

#include "protocol/codec/Wire.h"

namespace pelluna {

/// The base of every server call. A call is never instantiated: it groups the bodies of its request and its answer.
struct PlxService {
  struct PlxRequest : PlxTransportObject {};
  struct PlxResponse : PlxTransportObject {};
};

struct PlxRemoteService : PlxService {};

/// The base of the calls to the world's servers.
struct PlxZqService : PlxRemoteService {
  struct PlxRequest : PlxService::PlxRequest {};
  struct PlxResponse : PlxService::PlxResponse {};
};

}  // namespace pelluna
