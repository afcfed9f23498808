#include "minigames/fruzzle/menus/MainMenuController.h"

#include "minigames/fruzzle/menus/ChooseLevelMenu.h"

namespace pelluna::Fruzzle {

PELLUNA_COMPONENT(MainMenuController);

void MainMenuController::Describe(Type<MainMenuController>& type) {
  using Self = MainMenuController;
  type.Field("backMenu", &Self::backMenu).Field("logo", &Self::logo).Field("instructionMenu", &Self::instructionMenu);
  type.Field("settingsMenu", &Self::settingsMenu).Field("chooseLevelMenu", &Self::chooseLevelMenu);
  type.Operation("OnStartButton", &Self::OnStartButton).Operation("OnSettingsButton", &Self::OnSettingsButton);
  type.Operation("OnInstructionButton", &Self::OnInstructionButton);
  type.Required("backMenu", "logo", "instructionMenu", "settingsMenu", "chooseLevelMenu");
}

void MainMenuController::OnEnable() {
  MenuScreen::OnEnable();
  if (chooseLevelMenu->IsPlaying()) {
    chooseLevelMenu->SetPlaying(false);
    backMenu->SetActive(true);
  }
  logo->SetActive(true);
  settingsMenu->SetActive(false);
  instructionMenu->SetActive(false);
  chooseLevelMenu->Object()->SetActive(true);
}

void MainMenuController::OnStartButton() { NavigateTo(chooseLevelMenu->Object()); }

}  // namespace pelluna::Fruzzle
