/*
 * Defines the report sent when a maze play ends, bundling the player, maze, collectibles, time,
 * race mode and rating, with a response that adds nothing.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerCollectible;

/// The client does not send it.
struct PlxEndMazePlaySvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::END_MAZE_PLAY;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The ids are not adjacent throughout: raceModeID stands between mazeTime and rating, and the
    // list is moved into its member.
    PlxRequest(PlxOID playerID, PlxOID mazeID, List<Ref<PlxPlayerCollectible>> playerCollectibles, int mazeTime,
               PlxOID raceModeID, int rating)
        : playerID(playerID),
          mazeID(mazeID),
          playerCollectibles(std::move(playerCollectibles)),
          mazeTime(mazeTime),
          raceModeID(raceModeID),
          rating(rating) {}

    PlxOID playerID;
    PlxOID mazeID;
    List<Ref<PlxPlayerCollectible>> playerCollectibles;
    int mazeTime = 0;
    PlxOID raceModeID;
    // An int here, while PlxRatePlayerMazeSvc keeps its rating as int16_t.
    int rating = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
