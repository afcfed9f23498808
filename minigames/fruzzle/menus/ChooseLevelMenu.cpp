#include "minigames/fruzzle/menus/ChooseLevelMenu.h"

#include "minigames/fruzzle/GameController.h"
#include "minigames/fruzzle/levels/LevelController.h"

namespace pelluna::Fruzzle {

PELLUNA_COMPONENT(ChooseLevelMenu);

void ChooseLevelMenu::Describe(Type<ChooseLevelMenu>& type) {
  using Self = ChooseLevelMenu;
  type.Field("background", &Self::background).Field("gameUI", &Self::gameUI);
  type.Field("levelConstructor", &Self::levelConstructor).Field("gameController", &Self::gameController);
  type.Field("levelController", &Self::levelController);
  type.Operation("OnLearnToPlay", &Self::OnLearnToPlay).Operation("OnEasy", &Self::OnEasy);
  type.Operation("OnChallenging", &Self::OnChallenging).Operation("OnDificult", &Self::OnDificult);
  type.Required("background", "gameUI", "levelConstructor", "gameController", "levelController");
}

void ChooseLevelMenu::StartPlay(int levelID) {
  levelController->levelID = levelID;
  SetPlaying(true);
}

void ChooseLevelMenu::SetPlaying(bool playing) {
  background->SetActive(playing);
  gameUI->SetActive(playing);
  // Its object stays active, so that the arcade finds it and a game can be quit from the menus.
  gameController->SetEnabled(playing);
  levelConstructor->SetActive(playing);
  levelController->Object()->SetActive(playing);
}

}  // namespace pelluna::Fruzzle
