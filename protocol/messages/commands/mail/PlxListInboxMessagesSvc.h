/*
 * Defines a paged inbox query with two filter flags, answered by a list of message references.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxPlayerEmailMessage;

struct PlxListInboxMessagesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LIST_INBOX_MESSAGES;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // bool and int convert to each other, so misplaced arguments compile: (0, 20, true, false)
    // gives unreadOnly false, subjectOnly true, pageNo 1 and pageSize 0.
    PlxRequest(bool unreadOnly, bool subjectOnly, int pageNo, int pageSize)
        : unreadOnly(unreadOnly), subjectOnly(subjectOnly), pageNo(pageNo), pageSize(pageSize) {}

    bool unreadOnly = false;
    bool subjectOnly = false;
    int pageNo = 0;
    int pageSize = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerEmailMessage>> messages;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
