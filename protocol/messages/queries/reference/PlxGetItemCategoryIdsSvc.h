/*
 * Fetches the ids of item categories and not the categories themselves, so the response holds
 * plain PlxOIDs and needs no category type declared.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxGetItemCategoryIdsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_CMS_ITEMCATEGORY_IDS;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<PlxOID> itemCategoryIDs;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
