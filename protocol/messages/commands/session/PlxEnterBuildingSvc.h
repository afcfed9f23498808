#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxOIDIntPair;
class PlxPosition;
class PlxQth;

/// The answer of PlxEnterBuildingSvc, outside it so that a header can declare it.
struct PlxEnterBuildingSvcResponse : PlxClientService::PlxResponse {
  PlxOID buildingID;

  void Fields(Wire& wire) override;
};

/// Puts pets into a building of the current place. An answer without a building is a refusal.
struct PlxEnterBuildingSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ENTER_BUILDING;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID locID, PlxOID buildingID, List<PlxOID> playerAvatarIds, List<Ref<PlxPosition>> pos,
               List<Ref<PlxQth>> orientations, List<Ref<PlxOIDIntPair>> parentOrdinalPairs)
        : locID(locID),
          buildingID(buildingID),
          playerAvatarIds(std::move(playerAvatarIds)),
          pos(std::move(pos)),
          orientations(std::move(orientations)),
          parentOrdinalPairs(std::move(parentOrdinalPairs)) {}

    PlxOID locID;
    PlxOID buildingID;               // the building to enter
    List<PlxOID> playerAvatarIds;    // the entering pets
    List<Ref<PlxPosition>> pos;      // their positions in server units
    List<Ref<PlxQth>> orientations;  // their rotations
    List<Ref<PlxOIDIntPair>> parentOrdinalPairs;

    void Fields(Wire& wire) override;
  };

  using PlxResponse = PlxEnterBuildingSvcResponse;
};

}  // namespace pelluna
