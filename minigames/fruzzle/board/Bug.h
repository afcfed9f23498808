#pragma once

#include "engine/scene/Component.h"
#include "minigames/fruzzle/board/Grid.h"

namespace pelluna::Fruzzle {

/// A fly. It blocks its cell until a chain pops beside it.
class Bug : public Component {
 public:
  /// Directly above, below, left or right.
  bool IsBeside(Cell other) const;

  Cell cell;
};

}  // namespace pelluna::Fruzzle
