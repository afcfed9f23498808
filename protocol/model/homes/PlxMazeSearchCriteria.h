/*
 * Holds the filters of a maze list query as plain data, where an unset optional stays distinct
 * from false or zero.
 */
#pragma once

#include <optional>

#include "core/text/String.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// What a maze list query searches for.
class PlxMazeSearchCriteria : public PlxTransportObject {
 public:
  enum class PlxMazeType { PLAYER, COMMUNITY, QUEST, ZONE };
  static constexpr int DEFAULT_RESULT_NUMBER = 10;

  // Kept as a plain int, so storing a PlxMazeType needs a cast; the default 0 is PLAYER.
  int mazeType = 0;  ///< A PlxMazeType.
  // Starts unset; DEFAULT_RESULT_NUMBER is not applied here.
  std::optional<int> howMany;
  std::optional<bool> highestRanking;
  std::optional<bool> mostPlayed;
  std::optional<bool> mostRecent;
  std::optional<bool> myMazes;
  String nameSearch;
  PlxOID playerID;
  std::optional<bool> fromFriends;
  PlxOID questID;
  PlxOID zoneID;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
