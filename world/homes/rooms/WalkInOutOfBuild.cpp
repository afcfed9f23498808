/*
 * Turns a click on a building into a walk of the player's pet to the door, unless edit mode is on
 * or the event is already used; it marks the event used even when no pet is found.
 */
#include "world/homes/rooms/WalkInOutOfBuild.h"

#include "client/shell/pets/IPetBehaviour.h"
#include "world/homes/editing/EditModeControl.h"

namespace pelluna {

PELLUNA_COMPONENT(WalkInOutOfBuild);

void WalkInOutOfBuild::Describe(Type<WalkInOutOfBuild>& type) {
  type.Field("enterDoorsFromFront", &WalkInOutOfBuild::enterDoorsFromFront);
}

void WalkInOutOfBuild::OnPointerClick(const Ref<PointerEvent>& event) {
  if (EditModeControl::EditMode() || event->used) return;
  event->used = true;
  if (const auto pet = SceneObject::FindWithTag("Player"))
    pet->GetComponent<IPetBehaviour>()->Move(enterDoorsFromFront->Position());
}

}  // namespace pelluna
