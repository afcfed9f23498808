/*
 * Fetches the state of a user store, named by its container: its items, its balance and four lists
 * of audit records.
 */
#pragma once

#include <optional>

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerAuditAtom;
class PlxUserStoreItem;

/// The client does not send it. No message type is assigned to it.
struct PlxStoreInfoSvc : PlxClientService {
  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerContainerID) : playerContainerID(playerContainerID) {}

    PlxOID playerContainerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxUserStoreItem>> userStoreItems;
    // Optional, so a missing balance stays distinct from a balance of 0; check it before use.
    std::optional<int> balance;
    // The four audit lists share one type, so a mix-up between them would compile.
    List<Ref<PlxPlayerAuditAtom>> inventoryToStore;
    List<Ref<PlxPlayerAuditAtom>> storeToInventory;
    List<Ref<PlxPlayerAuditAtom>> sellInventory;
    List<Ref<PlxPlayerAuditAtom>> buyInventory;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
