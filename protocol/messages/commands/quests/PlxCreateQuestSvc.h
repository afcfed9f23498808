/*
 * Defines the request and the answer exchanged under the CREATE_QUEST message type. The request
 * combines three ids with an optional end state, an owner flag and a sort type; the answer returns
 * the player quest together with a location flag and a parent location id.
 */
#pragma once

#include <optional>

#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/quests/PlxQuestState.h"

namespace pelluna {

class PlxPlayerQuest;

/// The answer of PlxCreateQuestSvc, outside it so that a header can declare it.
struct PlxCreateQuestSvcResponse : PlxClientService::PlxResponse {
  Ref<PlxPlayerQuest> playerQuest;
  bool isLocation = false;
  PlxOID parentLocationId;

  void Fields(Wire& wire) override;
};

struct PlxCreateQuestSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::CREATE_QUEST;

  // Values of sortType.
  static constexpr int16_t DEFAULT_SORT_TYPE = 0;
  static constexpr int16_t LAST = 1;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID questID, PlxOID parentInstaceID, std::optional<PlxQuestState::PlxValue> endState,
               PlxOID playerAvatarID, bool asOwner, int16_t sortType)
        : questID(questID),
          parentInstaceID(parentInstaceID),
          endState(endState),
          playerAvatarID(playerAvatarID),
          asOwner(asOwner),
          sortType(sortType) {}

    PlxOID questID;
    PlxOID parentInstaceID;
    // Empty means that no end state was given, which stays distinct from every PlxValue; check it
    // before reading the value.
    std::optional<PlxQuestState::PlxValue> endState;
    PlxOID playerAvatarID;
    bool asOwner = false;
    // Starts at 0, the same value as DEFAULT_SORT_TYPE, so a request that leaves it alone asks for
    // the default.
    int16_t sortType = 0;

    void Fields(Wire& wire) override;
  };

  using PlxResponse = PlxCreateQuestSvcResponse;
};

}  // namespace pelluna
