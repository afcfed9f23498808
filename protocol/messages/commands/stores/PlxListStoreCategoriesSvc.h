/*
 * Asks for the item categories of one store and gets them as a list.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

// A forward declaration is enough for the Ref below; StoresFields.cpp includes the full type for
// the field writer.
class PlxItemCategory;

/// The client does not send it.
struct PlxListStoreCategoriesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LIST_STORE_CATEGORIES;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID storeID) : storeID(storeID) {}

    PlxOID storeID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxItemCategory>> categories;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
