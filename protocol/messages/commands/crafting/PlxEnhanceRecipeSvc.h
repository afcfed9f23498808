/*
 * Names one player item and the enhancements to apply to it, and gets a player item record back in
 * the reply rather than a bare id.
 */
#pragma once

#include "core/collections/List.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerItem;

/// The client does not send it.
struct PlxEnhanceRecipeSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ENHANCE_RECIPE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The list is taken by value and moved into the member, so a caller that passes a temporary
    // avoids a copy.
    PlxRequest(PlxOID playerItemID, List<PlxOID> enhancements)
        : playerItemID(playerItemID), enhancements(std::move(enhancements)) {}

    PlxOID playerItemID;
    List<PlxOID> enhancements;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerItem> playerItem;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
