#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "minigames/fruzzle/model/Level.h"

namespace pelluna::Fruzzle {

/// The scene's copy of the thirty levels of the game.
class Levels : public Component {
 public:
  void OnEnable() override { levels = LevelTable(); }

  /// By index, which is one less than the number that the player sees.
  std::vector<Level> levels;
};

}  // namespace pelluna::Fruzzle
