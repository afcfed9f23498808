/*
 * Defines a paged query for sent messages, answered with the same list type as the inbox query.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxPlayerEmailMessage;

/// The client does not send it.
struct PlxListSentMessagesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LIST_SENT_MESSAGES;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Has no unreadOnly flag, so inbox arguments do not carry over. A wrong order can compile: (1,
    // 20, true) gives subjectOnly true, pageNo 20 and pageSize 1.
    PlxRequest(bool subjectOnly, int pageNo, int pageSize)
        : subjectOnly(subjectOnly), pageNo(pageNo), pageSize(pageSize) {}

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
