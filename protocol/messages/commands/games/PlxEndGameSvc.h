/*
 * Reports the end of one game with a completion flag, an optional score and a list of stage
 * records, and gets back one flag.
 */
#pragma once

#include <optional>

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxGameStage;

/// The client does not send it.
struct PlxEndGameSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::END_GAME;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID gameId, bool isComplete, std::optional<int16_t> score, List<Ref<PlxGameStage>> gameStages)
        : gameId(gameId), isComplete(isComplete), score(score), gameStages(std::move(gameStages)) {}

    PlxOID gameId;
    bool isComplete = false;
    // Empty means that no score was given, which is not the same as a score of 0. The 16-bit type
    // holds at most 32767.
    std::optional<int16_t> score;
    List<Ref<PlxGameStage>> gameStages;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool isCompleted = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
