/*
 * Carries an abuse complaint, made of an infraction type, two texts, a player id and a chat flag,
 * and answers with a report id.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxReportAbuseSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::REPORT_ABUSE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The first and fourth parameters are both PlxOIDs, so the compiler does not catch an
    // infraction type swapped with a player.
    PlxRequest(PlxOID infractionTypeID, String subject, String details, PlxOID playerID, bool isChat)
        : infractionTypeID(infractionTypeID),
          subject(std::move(subject)),
          details(std::move(details)),
          playerID(playerID),
          isChat(isChat) {}

    PlxOID infractionTypeID;
    String subject;
    String details;
    // The request has no field for the reporting player, unlike PlxAbuseReport, which keeps
    // reportingPlayerID.
    PlxOID playerID;
    bool isChat = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID abuseReportID;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
