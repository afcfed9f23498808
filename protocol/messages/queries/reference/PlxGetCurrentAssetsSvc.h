/*
 * Fetches assets for one language and locale pair, leaving out those whose ids the caller lists.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxAsset;

/// The client does not send it.
struct PlxGetCurrentAssetsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_CURRENT_ASSETS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(List<PlxOID> exclusionList, PlxOID langlocalePairID)
        : exclusionList(std::move(exclusionList)), langlocalePairID(langlocalePairID) {}

    List<PlxOID> exclusionList;
    PlxOID langlocalePairID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // Holds refs to PlxAsset, not to the PlxAssetContainer that the asset queries by id return, so
    // the two answers are not interchangeable.
    List<Ref<PlxAsset>> assets;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
