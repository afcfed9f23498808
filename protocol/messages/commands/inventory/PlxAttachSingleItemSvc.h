/*
 * Attaches one child item to a parent at an ordinal; the response repeats those three fields and
 * adds ordinalUpd. PlxItemChildrenRequest takes a list of children instead, without ordinals.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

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

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID parentID;
    PlxOID childItem;
    int ordinal = 0;
    // Separate from ordinal, so one response can carry two different ordinals.
    int ordinalUpd = 0;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
