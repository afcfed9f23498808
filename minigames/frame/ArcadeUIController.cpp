/*
 * Hands a click on the close button to NotBuiltYet, naming the arcade.
 */
#include "minigames/frame/ArcadeUIController.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(ArcadeUIController);

void ArcadeUIController::OnCloseButtonClick() { NotBuiltYet("the arcade"); }

}  // namespace pelluna
