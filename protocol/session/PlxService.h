#pragma once

#include "protocol/codec/PlxTransportObject.h"

namespace pelluna {

/// The bodies of every server call's request and answer, outside PlxService so that a header can declare them.
struct PlxServiceRequest : PlxTransportObject {};
struct PlxServiceResponse : PlxTransportObject {};

/// The base of every server call. A call is never instantiated: it groups the bodies of its request and its answer.
struct PlxService {
  using PlxRequest = PlxServiceRequest;
  using PlxResponse = PlxServiceResponse;
};

struct PlxRemoteService : PlxService {};

/// The base of the calls to the world's servers.
struct PlxZqService : PlxRemoteService {
  struct PlxRequest : PlxService::PlxRequest {};
  struct PlxResponse : PlxService::PlxResponse {};
};

}  // namespace pelluna
