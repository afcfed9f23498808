#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxGiftBox;
class PlxQuestAwardElement;

/// The answer of PlxCloseQuestSvc, outside it so that a header can declare it.
struct PlxCloseQuestSvcResponse : PlxClientService::PlxResponse {
  int playerQuestState = 0;
  Ref<PlxGiftBox> giftBox;
  List<Ref<PlxQuestAwardElement>> awardSet;

  void Fields(Wire& wire) override;
};

/// Ends a quest and collects its awards. The state travels as a number here.
struct PlxCloseQuestSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::CLOSE_QUEST;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerQuestId, PlxOID questId, PlxOID locationId)
        : playerQuestId(playerQuestId), questId(questId), locationId(locationId) {}

    PlxOID playerQuestId;
    PlxOID questId;
    PlxOID locationId;

    void Fields(Wire& wire) override;
  };

  using PlxResponse = PlxCloseQuestSvcResponse;
};

}  // namespace pelluna
