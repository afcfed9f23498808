/*
 * Sends a list of player quest objects and receives a list of the same type, so the answer can be
 * handled by code that already works on the request's items.
 */
#pragma once

#include "core/collections/List.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerQuestObject;

struct PlxUpdateQuestItemSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::UPDATE_QUEST_ITEM;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(List<Ref<PlxPlayerQuestObject>> items) : items(std::move(items)) {}

    List<Ref<PlxPlayerQuestObject>> items;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // A separate list from the request's items; nothing in these records ties the two together by
    // index or length.
    List<Ref<PlxPlayerQuestObject>> returnItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
