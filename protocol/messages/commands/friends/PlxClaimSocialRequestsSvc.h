/*
 * Claims the social requests gathered for a quest, naming the quest both as the player's instance
 * and as a template, and receives the award elements granted.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxQuestAwardElement;

struct PlxClaimSocialRequestsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::CLAIM_SOCIAL_REQUESTS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The first two arguments have the same type, so the instance must come before the template;
    // the compiler accepts either order.
    PlxRequest(PlxOID playerQuestId, PlxOID questId, List<PlxOID> playerSocialRequestIDS, bool returnRewards)
        : playerQuestId(playerQuestId),
          questId(questId),
          playerSocialRequestIDS(std::move(playerSocialRequestIDS)),
          returnRewards(returnRewards) {}

    PlxOID playerQuestId;                 // the player's quest instance
    PlxOID questId;                       // the quest template
    List<PlxOID> playerSocialRequestIDS;  // the quest sends null
    // A default-constructed request leaves this off, so a caller that wants the rewards reported
    // has to set it.
    bool returnRewards = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxQuestAwardElement>> questAwardElements;  // the rewards granted

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
