#include "minigames/fruzzle/menus/ChooseLevelMenu.h"

#include "minigames/fruzzle/levels/LevelController.h"

namespace pelluna::Fruzzle {

PELLUNA_COMPONENT(ChooseLevelMenu);

void ChooseLevelMenu::Describe(Type<ChooseLevelMenu>& type) {
  using Self = ChooseLevelMenu;
  type.Field("levelController", &Self::levelController).Required("levelController");
  type.Operation("OnLearnToPlay", &Self::OnLearnToPlay).Operation("OnEasy", &Self::OnEasy);
  type.Operation("OnChallenging", &Self::OnChallenging).Operation("OnDificult", &Self::OnDificult);
}

// The level controller builds the level when its object is switched on, last of all.
void ChooseLevelMenu::StartPlay(int levelID) {
  levelController->levelID = levelID;
  LevelChoice::StartPlay(levelID);
}

}  // namespace pelluna::Fruzzle
