#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class Tile;

/// The base of the buttons that stand for one tile of a home.
class ButtonTile : public Component {
 public:
  Ref<Tile> tile;
};

}  // namespace pelluna
