/*
 * Grows and shortens the chain of selected berries as they are touched. A new berry joins if it is
 * one of the eight neighbours of the last link and matches its colour; touching the last link but
 * one takes the last one back. Each link stores the line to its successor, so the last has none.
 */
#include "minigames/fruzzle/model/Chain.h"

#include <algorithm>

namespace pelluna::Fruzzle {

namespace {

std::optional<Lines> DirectionBetween(Cell from, Cell to) {
  struct Step {
    Cell offset;
    Lines line;
  };
  constexpr Step kSteps[] = {
      {{0, -1}, Lines::Up},       {{0, 1}, Lines::Down},     {{-1, 0}, Lines::Left},     {{1, 0}, Lines::Right},
      {{-1, 1}, Lines::LeftDown}, {{-1, -1}, Lines::LeftUp}, {{1, 1}, Lines::RightDown}, {{1, -1}, Lines::RightUp},
  };
  // From (2,3) to (3,2) the offset is (1,-1), which is RightUp. The same cell or one two steps
  // away matches nothing.
  for (const Step& step : kSteps) {
    if (step.offset == Cell{to.i - from.i, to.j - from.j}) return step.line;
  }
  return std::nullopt;
}

}  // namespace

bool Chain::Touch(const Ref<Piece>& berry) {
  if (activatedBerries.empty()) {
    Append(berry);
    return true;
  }

  Piece& lastObject = *activatedBerries.back();
  const auto place = std::find_if(activatedBerries.begin(), activatedBerries.end(),
                                  [&](const Ref<Piece>& link) { return link.Get() == berry.Get(); });
  if (place == activatedBerries.end()) {
    const std::optional<Lines> direction = DirectionBetween(lastObject.cell, berry->cell);
    if (!direction || !berry->HasColorOf(lastObject)) return false;
    lastObject.line = direction;
    Append(berry);
    return true;
  }

  // In a chain A, B, C, touching B gives 2 and removes C; C gives 1 and A gives 3, and both are
  // refused.
  if (activatedBerries.end() - place != 2) return false;
  berry->line.reset();
  // Written before pop_back, which gives up the chain's reference to this piece.
  lastObject.selected = false;
  activatedBerries.pop_back();
  return true;
}

void Chain::Append(const Ref<Piece>& berry) {
  activatedBerries.push_back(berry);
  berry->selected = true;
}

void Chain::Drop() {
  for (const Ref<Piece>& berry : Take()) {
    berry->line.reset();
    berry->selected = false;
  }
}

}  // namespace pelluna::Fruzzle
