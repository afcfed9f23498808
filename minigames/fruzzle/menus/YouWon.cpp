#include "minigames/fruzzle/menus/YouWon.h"

#include "minigames/fruzzle/Constants.h"
#include "minigames/fruzzle/hud/GameUIController.h"

namespace pelluna::Fruzzle {

PELLUNA_COMPONENT(YouWon);

void YouWon::Describe(Type<YouWon>& type) {
  type.Field("bird1", &YouWon::bird1).Field("bird2", &YouWon::bird2).Field("soundSheduler", &YouWon::soundSheduler);
  type.Field("gameUIController", &YouWon::gameUIController).Operation("OnNextButton", &YouWon::OnNextButton);
}

void YouWon::OnEnable() { soundSheduler->StopSound(kTheme); }

void YouWon::Start() {
  soundSheduler->StopSound(kTheme);
  bird1->SetActive(true);
  bird2->SetActive(false);
}

void YouWon::Update() {
  if (time > 0) {
    time -= Time::Delta();
    return;
  }
  time = kFlapSeconds;
  for (const Weak<SceneObject>& bird : {bird1, bird2}) bird->SetActive(!bird->IsActiveSelf());
}

void YouWon::OnNextButton() { gameUIController->OnGoToMainMenu(); }

}  // namespace pelluna::Fruzzle
