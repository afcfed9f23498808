/*
 * Defines a call whose request has no parameters and whose answer is a list of accounts.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxPlayerAccount;

/// The client does not send it.
struct PlxGetFriendAccountsByBirthdaySvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_FRIEND_ACCOUNTS_BY_BIRTHDAY;

  // With no override here, the request uses the Fields that it inherits from the base request.
  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerAccount>> friendAccounts;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
