#pragma once

#include "client/account/guidance/IDestination.h"
#include "client/shell/widgets/CursorOver.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

class BreedingUiController;
class QueueDetailsController;

/// The breeding machine in the adoption centre. A tap on it opens the breeding screen.
class ClickBreedingMachine : public CursorOver, public PointerDownHandler, public IDestination {
 public:
  static void Describe(Type<ClickBreedingMachine>& type);

  void OnPointerDown(const Ref<PointerEvent>& event) override;
  /// Opens the screen at a party.
  void StartWithContext(const Ref<QueueDetailsController>& party);
  void Open();

  bool DestinationFound(const Ref<Destination>& destination) override;
  Routine Execute(List<Ref<Destination>> path, Ref<Destination> destination) override;
  Routine Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent> pointerData) override;

 private:
  Weak<SceneObject> breedingUI;
  Weak<SceneObject> breedingCam;
  Weak<BreedingUiController> breedingUiController;
};

}  // namespace pelluna
