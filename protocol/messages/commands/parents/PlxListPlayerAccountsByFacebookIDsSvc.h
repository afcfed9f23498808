/*
 * Carries a list of Facebook ids in the request and player accounts in the response, split into
 * friends and others.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerAccount;

/// The client does not send it.
struct PlxListPlayerAccountsByFacebookIDsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LIST_PLAYER_ACCOUNTS_BY_FACEBOOK_IDS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Being explicit, this keeps a plain list of strings from converting to a request by accident.
    explicit PlxRequest(List<String> facebookIDs) : facebookIDs(std::move(facebookIDs)) {}

    List<String> facebookIDs;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // The accounts arrive already divided, so code that wants all of them must go through both
    // lists.
    List<Ref<PlxPlayerAccount>> friendPlayerAccounts;
    List<Ref<PlxPlayerAccount>> nonfriendPlayerAccounts;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
