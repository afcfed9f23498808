/*
 * Brings up the breeding screen for a tap, a guided path or a party. The tap and the path both end
 * in Open, which just switches on the stage camera and the screen's object, while a party is first
 * handed to the screen's controller.
 */
#include "world/pets/breeding/ClickBreedingMachine.h"

#include "client/session/settings/Destination.h"
#include "core/diagnostics/Log.h"
#include "engine/scene/SceneObject.h"
#include "world/pets/breeding/BreedingUiController.h"

namespace pelluna {

PELLUNA_COMPONENT(ClickBreedingMachine);

void ClickBreedingMachine::Describe(Type<ClickBreedingMachine>& type) {
  using Self = ClickBreedingMachine;
  type.Field("breedingUI", &Self::breedingUI).Field("breedingCam", &Self::breedingCam);
  // StartWithContext uses this one without a null check, unlike the two objects above.
  type.Field("breedingUiController", &Self::breedingUiController).Required();
  type.Operation("Open", &Self::Open);
}

void ClickBreedingMachine::OnPointerDown(const Ref<PointerEvent>&) { Open(); }

void ClickBreedingMachine::Open() {
  if (breedingCam) breedingCam->SetActive(true);
  if (breedingUI) breedingUI->SetActive(true);
}

void ClickBreedingMachine::StartWithContext(const Ref<QueueDetailsController>& party) {
  // The screen opens knowing of the party; the stage may be the screen's own object.
  breedingUiController->Initialize(party);
  if (breedingCam) breedingCam->SetActive(true);
}

bool ClickBreedingMachine::DestinationFound(const Ref<Destination>& destination) {
  // Without an object tagged Player in the scene, even a matching destination isn't found.
  return destination->type == Destination::TYPE_GAME_OBJECT && destination->name == "BreedingMachine" &&
         SceneObject::FindWithTag("Player");
}

// Nothing here waits, so the step is reported as reached in the same run that opens the screen.
Routine ClickBreedingMachine::Execute(List<Ref<Destination>>, Ref<Destination>) {
  Open();
  Reached(true);
  co_return;
}

// Guided tutorials never lead to the machine.
Routine ClickBreedingMachine::Tutorial(List<Ref<Destination>>, Ref<Destination>, Ref<PointerEvent>) { co_return; }

}  // namespace pelluna
