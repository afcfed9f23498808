/*
 * Fetches player build objects; the request adds no player id or other field to its base, and the
 * response is a single list of refs.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxPlayerBuildObject;

/// The client does not send it.
struct PlxGetBuildObjectsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_BUILD_OBJECTS;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerBuildObject>> playerBuildObjects;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
