#include "minigames/fruzzle/board/Bug.h"

#include <cstdlib>

namespace pelluna::Fruzzle {

PELLUNA_COMPONENT(Bug);

bool Bug::IsBeside(Cell other) const { return std::abs(other.i - cell.i) + std::abs(other.j - cell.j) == 1; }

}  // namespace pelluna::Fruzzle
