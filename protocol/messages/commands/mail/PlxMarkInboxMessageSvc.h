/*
 * Defines an update of one inbox message that can set its read and deleted flags in one request
 * and answers with the attached item.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerItem;

struct PlxMarkInboxMessageSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::MARK_INBOX_MESSAGE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerMessageId, bool read, bool markDeleted)
        : playerMessageId(playerMessageId), read(read), markDeleted(markDeleted) {}

    PlxOID playerMessageId;
    // Both flags travel in every request and start as false, so a caller that wants just one of
    // them set still sends a value for the other.
    bool read = false;
    bool markDeleted = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerItem> attachedPlayerItem;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
