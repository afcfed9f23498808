/*
 * Files a bug report from a subject and a details text and gets the id of the new report back.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxAddBugReportSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ADD_BUG_REPORT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Both strings are taken by value and moved into place, so a caller that passes temporaries
    // avoids an extra copy.
    PlxRequest(String subject, String details) : subject(std::move(subject)), details(std::move(details)) {}

    String subject;
    String details;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID bugReportID;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
