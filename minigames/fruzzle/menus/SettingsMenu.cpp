/*
 * Leaves the game from the settings screen, through the same fade as the other menu buttons.
 */
#include "minigames/fruzzle/menus/SettingsMenu.h"

#include "minigames/common/ScreenFade.h"
#include "minigames/fruzzle/GameController.h"

namespace pelluna::Fruzzle {

PELLUNA_COMPONENT(SettingsMenu);

void SettingsMenu::Describe(Type<SettingsMenu>& type) {
  type.Field("gameController", &SettingsMenu::gameController).Operation("OnCloseButton", &SettingsMenu::OnCloseButton);
  type.Required("gameController");
}

void SettingsMenu::OnCloseButton() {
  // Both flags are set before the fade starts, so ExitGame finds them already raised.
  gameController->quitGame = true;
  blackout->isGameOver = true;
  Navigate({gameController.Get(), &GameController::ExitGame});
}

}  // namespace pelluna::Fruzzle
