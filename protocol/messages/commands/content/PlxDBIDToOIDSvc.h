/*
 * Translates a numeric database id into a PlxOID; PlxOIDToDBIDSvc does the reverse.
 */
#pragma once

#include <optional>

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxDBIDToOIDSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::DBID_TO_OID;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(std::optional<int64_t> dbID) : dbID(dbID) {}

    // Optional, so an id of 0 stays distinct from no id at all. A default-built request holds no
    // id.
    std::optional<int64_t> dbID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID oid;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
