/*
 * Shows a lock by switching two lists of objects in opposite directions: locking shows those in
 * activeOnLock and hides those in inactiveOnLock, and unlocking does the reverse.
 */
#include "world/homes/objects/LockedObject.h"

#include "world/homes/property/HomePieces.h"

namespace pelluna {

PELLUNA_COMPONENT(LockedObject);

void LockedObject::Describe(Type<LockedObject>& type) {
  using Self = LockedObject;
  type.Field("activeOnLock", &Self::activeOnLock).Field("inactiveOnLock", &Self::inactiveOnLock);
}

void LockedObject::SetLockedStatus(bool active) {
  for (const auto& object : activeOnLock) HomePieces::SetActive(object, active);
  for (const auto& object : inactiveOnLock) HomePieces::SetActive(object, !active);
}

}  // namespace pelluna
