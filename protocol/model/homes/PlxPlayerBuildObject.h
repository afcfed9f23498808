#pragma once

#include "core/text/String.h"
#include "protocol/model/items/PlxPlayerInventoryObject.h"

namespace pelluna {

class PlxMazePiece;

/// A room piece that a player can build.
class PlxPlayerBuildObject : public PlxPlayerInventoryObject {
 public:
  Ref<PlxMazePiece> mazePiece;
  PlxOID playerMazeId;
  bool isTaskCompleted = false;
  bool isLocked = false;
  String featureCode;
  PlxOID playerID;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
