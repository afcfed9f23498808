/*
 * Carries a referral, made of a player id, a word name and a sequence number, to the server under
 * UPDATE_ACCOUNT_REFERRAL. The response adds no fields, so a reply brings no referral data back.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxUpdateAccountReferralSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::UPDATE_ACCOUNT_REFERRAL;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // In the initializers the inner name is the parameter, so the string is moved out of the
    // argument, not out of the member.
    PlxRequest(PlxOID playerId, String referralWordname, int referralWorldnameSequence)
        : playerId(playerId),
          referralWordname(std::move(referralWordname)),
          referralWorldnameSequence(referralWorldnameSequence) {}

    PlxOID playerId;
    String referralWordname;
    int referralWorldnameSequence = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
