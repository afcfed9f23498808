/*
 * Translates a PlxOID into its numeric database id, the reverse of PlxDBIDToOIDSvc.
 */
#pragma once

#include <optional>

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxOIDToDBIDSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::OID_TO_DBID;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID oid) : oid(oid) {}

    PlxOID oid;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // Can come back without a value, so callers must check it before they read the number.
    std::optional<int64_t> dbID;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
