#pragma once

namespace pelluna {

/// Which of a player's quests a query asks for. It travels as an int.
enum class PlxGetPlayerQuestAction {
  ALL,
  AVAILABLE,
  ACCEPTED,
  STARTED,
  REJECTED,
  COMPLETED,
  CLOSED,
  FAILED,
  ACTIVE,
  ABORTED,
  ACTIVE_AND_CLOSED
};

}  // namespace pelluna
