/*
 * Registers the two kinds of seat; the kiosk's answers an operation that does nothing.
 */
#include "world/characters/mounts/MountingPoint.h"

namespace pelluna {

PELLUNA_COMPONENT(MountingPoint);
PELLUNA_COMPONENT(ShowroomKioskMP);

void ShowroomKioskMP::Describe(Type<ShowroomKioskMP>& type) {
  type.Operation("DoAnimation", &ShowroomKioskMP::DoAnimation);
}

}  // namespace pelluna
