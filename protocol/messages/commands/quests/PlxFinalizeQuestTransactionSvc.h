/*
 * Sends three ids and a transaction type under FINALIZE_QUEST_TRANSACTION, and gets back an answer
 * without fields of its own.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxFinalizeQuestTransactionSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::FINALIZE_QUEST_TRANSACTION;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerQuestID, PlxOID questID, PlxOID locationID, String transactionType)
        : playerQuestID(playerQuestID),
          questID(questID),
          locationID(locationID),
          transactionType(std::move(transactionType)) {}

    PlxOID playerQuestID;
    PlxOID questID;
    PlxOID locationID;
    // A free String and not an enum, so the compiler does not catch a misspelled type.
    String transactionType;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
