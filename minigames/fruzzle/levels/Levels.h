#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "minigames/fruzzle/levels/Level.h"

namespace pelluna::Fruzzle {

/// The thirty levels of the game.
class Levels : public Component {
 public:
  void OnEnable() override;

  /// By index, which is one less than the number that the player sees.
  std::vector<Level> levels;
};

}  // namespace pelluna::Fruzzle
