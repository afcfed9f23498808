/*
 * Defines a message pair that sends object type ids and a limit and gets back a list of
 * PlxPlayerNpcInteractionHistory references.
 */
#pragma once

#include "core/collections/List.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerNpcInteractionHistory;

/// The client does not send it.
struct PlxGetRecentNpcInteractionsSvc : PlxClientService {
  // The constant's name lacks the word recent, so search for GET_NPC_INTERACTIONS when tracing
  // this message.
  static constexpr int kType = PlxUserMessageTypes::GET_NPC_INTERACTIONS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(List<int> objectTypeIDs, int limit) : objectTypeIDs(std::move(objectTypeIDs)), limit(limit) {}

    List<int> objectTypeIDs;
    // Stays 0 in a default-constructed request until the caller sets it.
    int limit = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerNpcInteractionHistory>> playerNpcInteractionHistories;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
