/*
 * Requests an unlock by template id and event name, and gets PlxPlayerStats records back as the
 * new values.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerStats;

/// The client does not send it.
struct PlxPurchaseUnlockSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::PURCHASE_UNLOCK;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID templateId, String completionEventName)
        : templateId(templateId), completionEventName(std::move(completionEventName)) {}

    PlxOID templateId;
    String completionEventName;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // A list, so one unlock can bring back several stats records or none.
    List<Ref<PlxPlayerStats>> newValues;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
