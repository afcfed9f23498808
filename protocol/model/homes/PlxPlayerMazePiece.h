#pragma once

#include "core/text/String.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

class PlxMazePiece;

/// One style piece of a property: background, ground cover, fence, wall.
class PlxPlayerMazePiece : public PlxZqObject {
 public:
  double x = 0;
  double y = 0;
  double z = 0;
  String rotation;
  int16_t ordinal = 0;
  PlxOID objectId;
  PlxOID playerMazeId;

  // Not on the wire.
  Ref<PlxMazePiece> mazePiece;  ///< The template of objectId.

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
