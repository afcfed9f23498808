#pragma once

#include "protocol/model/PlxZqObject.h"

namespace pelluna {

class PlxRaceMode;

/// One play of a property as a maze.
class PlxPlayerMazePlay : public PlxZqObject {
 public:
  PlxOID playerMazeId;
  PlxOID playerId;
  PlxOID playerAvatarId;
  int16_t time = 0;
  int16_t score = 0;
  int16_t rating = 0;
  Ref<PlxRaceMode> raceMode;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
