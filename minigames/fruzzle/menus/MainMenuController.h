#pragma once

#include "minigames/common/MenuScreen.h"

namespace pelluna::Fruzzle {

class ChooseLevelMenu;

/// Enabling it closes every other screen and leads to the choice of level.
class MainMenuController : public MenuScreen {
 public:
  static void Describe(Type<MainMenuController>& type);
  void OnEnable() override;

  void OnStartButton();
  void OnSettingsButton() { NavigateTo(settingsMenu); }
  void OnInstructionButton() { NavigateTo(instructionMenu); }

 private:
  Weak<SceneObject> backMenu, instructionMenu, settingsMenu;
  Weak<ChooseLevelMenu> chooseLevelMenu;
};

}  // namespace pelluna::Fruzzle
