#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Every ten seconds, lines a player's other pets up behind the current one. It sits beside a PlayerController.
class GroupLeaader : public Component {
 public:
  void Start() override;

 private:
  Routine KeepFormation();
  void LineUp();
};

}  // namespace pelluna
