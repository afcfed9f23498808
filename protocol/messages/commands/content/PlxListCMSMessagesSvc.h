/*
 * Fetches canned messages for a list of categories, so that one request can cover several of them.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxCannedMessage;

/// The client does not send it.
struct PlxListCMSMessagesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LIST_CMS_MESSAGES;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The list is moved into the request; a caller that passes an lvalue keeps its own copy.
    explicit PlxRequest(List<PlxOID> messageCategories) : messageCategories(std::move(messageCategories)) {}

    List<PlxOID> messageCategories;  // ids of canned-message categories

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // References to messages whose type is only declared in this header.
    List<Ref<PlxCannedMessage>> messages;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
