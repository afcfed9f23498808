#pragma once

#include "minigames/common/FloatingLabels.h"
#include "minigames/fruzzle/model/Grid.h"

namespace pelluna::Fruzzle {

/// A label over every cell, which floats the points of a popped piece.
class PointHighlights : public FloatingLabels {
 public:
  void Show(Cell cell, int points) { FloatingLabels::Show(cell.i, cell.j, fmt::format("{}", points)); }
};

}  // namespace pelluna::Fruzzle
