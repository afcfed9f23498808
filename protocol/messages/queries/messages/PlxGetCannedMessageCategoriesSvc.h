#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxCannedMessageCategory;

/// The client does not send it.
struct PlxGetCannedMessageCategoriesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_CANNED_MESSAGE_CATEGORIES;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxCannedMessageCategory>> cannedMessageCategories;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
