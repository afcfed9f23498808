/*
 * Polls the pointer each frame and turns a press into charging and a release into a jump, as long
 * as the run accepts input.
 */
#include "minigames/adventure/InputController.h"

#include "engine/input/Input.h"
#include "engine/ui/pointer/Pointers.h"
#include "minigames/adventure/GameController.h"
#include "minigames/adventure/PinselController.h"

namespace pelluna::PinselAdventure {

PELLUNA_COMPONENT(InputController);

void InputController::Describe(Type<InputController>&) {}

void InputController::OnCreate() { enabled = IsEnabled(); }

void InputController::Update() {
  // The game view's run decides when play takes input; this switch follows it.
  if (const Weak<GameController> game = GetComponent<GameController>()) enabled = game->Run().inputEnabled;
  if (!targetController || !enabled) return;
  const bool overInterface = Pointers::IsOverInterface();
  // A release counts even over the interface, so a charge begun in the scene can still end there;
  // only a press is refused over buttons.
  if (Input::MouseReleased())
    targetController->Jump();
  else if (Input::MousePressed() && !overInterface)
    targetController->PrepJump();
}

}  // namespace pelluna::PinselAdventure
