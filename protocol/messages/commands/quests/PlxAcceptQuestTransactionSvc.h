/*
 * Sends a quest transaction of a type given as text, with a flag to revert it, and expects an
 * answer without fields of its own.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxAcceptQuestTransactionSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ACCEPT_QUEST_TRANSACTION;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The three ids share one type and must be given as player's quest, quest, location.
    PlxRequest(PlxOID playerQuestID, PlxOID questID, PlxOID locationID, String transactionType, bool revert)
        : playerQuestID(playerQuestID),
          questID(questID),
          locationID(locationID),
          transactionType(std::move(transactionType)),
          revert(revert) {}

    PlxOID playerQuestID;
    PlxOID questID;
    PlxOID locationID;
    String transactionType;
    // False by default, so a reversal has to be asked for.
    bool revert = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
