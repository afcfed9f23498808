/*
 * Grows and shrinks the drawn chain as the pointer passes over berries. A line belongs to the
 * earlier berry of a link, so taking a link back removes the line of the one before the last.
 */
#include "minigames/fruzzle/board/Chain.h"

#include <algorithm>

#include "minigames/fruzzle/board/Berry.h"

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
  for (const Step& step : kSteps) {
    // From (2, 3) to (3, 2) the offset is (1, -1), which is RightUp. A cell that is no direct
    // neighbour matches no step.
    if (step.offset == Cell{to.i - from.i, to.j - from.j}) return step.line;
  }
  return std::nullopt;
}

}  // namespace

bool Chain::Touch(const Weak<Berry>& berry) {
  if (activatedBerries.empty()) {
    Append(berry);
    return true;
  }

  const Weak<Berry> lastObject = activatedBerries.back();
  const auto place = std::find(activatedBerries.begin(), activatedBerries.end(), berry);
  if (place == activatedBerries.end()) {
    const std::optional<Lines> direction = DirectionBetween(lastObject->cell, berry->cell);
    if (!direction || !berry->HasColorOf(*lastObject)) return false;
    lastObject->CreateLine(*direction);
    Append(berry);
    return true;
  }

  // A distance of 2 from the end is the berry before the last. In a chain A, B, C, touching B
  // takes C off, while touching A or C changes nothing.
  if (activatedBerries.end() - place != 2) return false;
  berry->DeleteLine();
  lastObject->Disactivate();
  activatedBerries.pop_back();
  return true;
}

void Chain::Append(const Weak<Berry>& berry) {
  activatedBerries.push_back(berry);
  berry->Activate();
}

void Chain::Drop() {
  for (const Weak<Berry>& berry : Take()) {
    // A link may have been destroyed since it joined.
    if (!berry) continue;
    berry->DeleteLine();
    berry->Disactivate();
  }
}

}  // namespace pelluna::Fruzzle
