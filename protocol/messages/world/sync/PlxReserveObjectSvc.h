/*
 * Asks the sync server to take or release places on one object, and gets the resulting reserve
 * state back. One request type serves both directions, and its `reserve` flag tells them apart.
 */
#pragma once

#include <optional>

#include "core/collections/List.h"
#include "protocol/messages/world/PlxSyncService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxReserveState;

/// Takes or releases a seat, so that two pets never get the same one.
struct PlxReserveObjectSvc : PlxSyncService {
  static constexpr int kType = PlxSyncMessageTypes::RESERVE_OBJECT;

  struct PlxRequest : PlxSyncService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID pid, PlxOID playerAvatarId, PlxOID reserveObjectId, List<std::optional<int>> reserveOrdinals,
               bool reserve, int reservationMaxTime)
        : pid(pid),
          playerAvatarId(playerAvatarId),
          reserveObjectId(reserveObjectId),
          reserveOrdinals(std::move(reserveOrdinals)),
          reserve(reserve),
          reservationMaxTime(reservationMaxTime) {}

    PlxOID pid;
    PlxOID playerAvatarId;
    PlxOID reserveObjectId;
    // Each entry is optional, so an entry without a value stays distinct from ordinal 0.
    List<std::optional<int>> reserveOrdinals;
    // A request made with the default constructor asks for a release, since true is what takes the
    // place.
    bool reserve = false;
    int reservationMaxTime = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxSyncService::PlxResponse {
    Ref<PlxReserveState> reserveState;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
