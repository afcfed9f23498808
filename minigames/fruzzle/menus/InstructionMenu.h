#pragma once

#include "minigames/fruzzle/menus/MenuScreen.h"

namespace pelluna::Fruzzle {

class InstructionMenu : public MenuScreen {
 public:
  static void Describe(Type<InstructionMenu>& type);
  void OnEnable() override { mainMenu->SetActive(false); }

  void OnCloseButton() { NavigateTo(mainMenu); }

 private:
  Weak<SceneObject> mainMenu;
};

}  // namespace pelluna::Fruzzle
