#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it.
struct PlxAttachSingleItemSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ATTACH_SINGLE_ITEM;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID parentID, PlxOID childItem, int ordinal)
        : parentID(parentID), childItem(childItem), ordinal(ordinal) {}

    PlxOID parentID;
    PlxOID childItem;
    int ordinal = 0;

    void Fields(Wire& wire) override { wire(parentID, childItem, ordinal); }
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID parentID;
    PlxOID childItem;
    int ordinal = 0;
    int ordinalUpd = 0;

    void Fields(Wire& wire) override { wire(parentID, childItem, ordinal, ordinalUpd); }
  };
};

}  // namespace pelluna
