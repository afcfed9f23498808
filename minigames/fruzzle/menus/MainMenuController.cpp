#include "minigames/fruzzle/menus/MainMenuController.h"

#include "minigames/common/ScreenSound.h"
#include "minigames/fruzzle/menus/ChooseLevelMenu.h"

namespace pelluna::Fruzzle {

PELLUNA_COMPONENT(MainMenuController);
// How to play, whose close button fades back to the main menu.
PELLUNA_COMPONENT_ALIAS(Fruzzle::InstructionMenu, MenuScreen);
// The screen after the last level. It silences the theme, a Flasher flaps its bird, and Next leaves the game.
PELLUNA_COMPONENT_ALIAS(Fruzzle::YouWon, ScreenSound);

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
  if (chooseLevelMenu->IsPlaying()) {
    chooseLevelMenu->SetPlaying(false);
    backMenu->SetActive(true);
  }
  MenuScreen::OnEnable();
}

void MainMenuController::OnStartButton() { NavigateTo(chooseLevelMenu->Object()); }

}  // namespace pelluna::Fruzzle
