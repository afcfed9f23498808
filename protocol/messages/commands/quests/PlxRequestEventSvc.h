/*
 * Sends one event id with a list of receiving players and two object ids. The answer groups the
 * resulting player event ids in a map, so one request can yield several ids per key.
 */
#pragma once

#include "core/collections/List.h"
#include "core/collections/Map.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxRequestEventSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::REQUEST_EVENT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID eventID, List<PlxOID> receiverPlayerIDs, PlxOID eventObjectID, PlxOID targetObjectID)
        : eventID(eventID),
          receiverPlayerIDs(std::move(receiverPlayerIDs)),
          eventObjectID(eventObjectID),
          targetObjectID(targetObjectID) {}

    PlxOID eventID;
    List<PlxOID> receiverPlayerIDs;
    PlxOID eventObjectID;
    PlxOID targetObjectID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // The keys are Strings, although the request lists its receivers as PlxOID, so matching the
    // two means going through the text form of an id.
    Map<String, List<PlxOID>> playerIDAndPlayerEventIDsMap;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
