#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it.
struct PlxReportAbuseSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::REPORT_ABUSE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID infractionTypeID, String subject, String details, PlxOID playerID, bool isChat)
        : infractionTypeID(infractionTypeID),
          subject(std::move(subject)),
          details(std::move(details)),
          playerID(playerID),
          isChat(isChat) {}

    PlxOID infractionTypeID;
    String subject;
    String details;
    PlxOID playerID;
    bool isChat = false;

    void Fields(Wire& wire) override { wire(infractionTypeID, subject, details, playerID, isChat); }
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID abuseReportID;

    void Fields(Wire& wire) override { wire(abuseReportID); }
  };
};

}  // namespace pelluna
