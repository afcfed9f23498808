/*
 * Fetches village templates, with one purchase flag in the request and a list of template refs in
 * the response.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxVillageTemplate;

/// The client does not send it.
struct PlxGetCMSVillageTemplatesUnlockedSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_CMS_VILLAGE_TEMPLATES_UNLOCKED;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(bool purchase) : purchase(purchase) {}

    // False unless set, so a default-made request asks with the flag off.
    bool purchase = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxVillageTemplate>> templateList;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
