/*
 * Sends the id of one store and gets an answer without fields of its own.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxEnterStoreSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ENTER_STORE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Being explicit makes callers write out the request instead of passing a bare PlxOID.
    explicit PlxRequest(PlxOID storeID) : storeID(storeID) {}

    PlxOID storeID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
