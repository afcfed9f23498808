#include "minigames/fruzzle/menus/YouWon.h"

#include "minigames/fruzzle/Constants.h"
#include "minigames/fruzzle/hud/GameUIController.h"

namespace pelluna::Fruzzle {

PELLUNA_COMPONENT(YouWon);

void YouWon::Describe(Type<YouWon>& type) {
  type.Field("soundSheduler", &YouWon::soundSheduler).Field("gameUIController", &YouWon::gameUIController);
  type.Operation("OnNextButton", &YouWon::OnNextButton);
  type.Required("soundSheduler", "gameUIController");
}

void YouWon::OnEnable() { soundSheduler->StopSound(kTheme); }

void YouWon::OnNextButton() { gameUIController->OnGoToMainMenu(); }

}  // namespace pelluna::Fruzzle
