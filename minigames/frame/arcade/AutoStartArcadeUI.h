#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Opens the arcade's window again when the player comes back into its zone from a game.
class AutoStartArcadeUI : public Component {
 public:
  void OnCreate() override;

 private:
  void Init(bool);
};

}  // namespace pelluna
