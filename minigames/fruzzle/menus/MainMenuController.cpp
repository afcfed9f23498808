/*
 * Leads from the main menu to three other screens, each through NavigateTo, and ends play when the
 * menu is enabled again.
 */
#include "minigames/fruzzle/menus/MainMenuController.h"

#include "minigames/fruzzle/menus/ChooseLevelMenu.h"

namespace pelluna::Fruzzle {

PELLUNA_COMPONENT(MainMenuController);

void MainMenuController::Describe(Type<MainMenuController>& type) {
  using Self = MainMenuController;
  type.Field("backMenu", &Self::backMenu).Field("instructionMenu", &Self::instructionMenu);
  type.Field("settingsMenu", &Self::settingsMenu).Field("chooseLevelMenu", &Self::chooseLevelMenu);
  type.Operation("OnStartButton", &Self::OnStartButton).Operation("OnSettingsButton", &Self::OnSettingsButton);
  type.Operation("OnInstructionButton", &Self::OnInstructionButton);
  type.Required("backMenu", "instructionMenu", "settingsMenu", "chooseLevelMenu");
}

// The other screens close and the logo and the choice of level show as the screen opens.
void MainMenuController::OnEnable() {
  // Only a return from play needs this; otherwise backMenu is left as it is.
  if (chooseLevelMenu->IsPlaying()) {
    chooseLevelMenu->SetPlaying(false);
    backMenu->SetActive(true);
  }
  // Called last, so the base opens the screen with play already marked as stopped.
  MenuScreen::OnEnable();
}

// This screen is held as a component, unlike the other two, so its scene object is passed.
void MainMenuController::OnStartButton() { NavigateTo(chooseLevelMenu->Object()); }

}  // namespace pelluna::Fruzzle
