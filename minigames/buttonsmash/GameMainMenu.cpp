#include "minigames/buttonsmash/GameMainMenu.h"

#include "minigames/buttonsmash/ButtonGameController.h"
#include "minigames/frame/GameEndStateObject.h"
#include "protocol/components/BaseController.h"
#include "protocol/components/OidField.h"

namespace pelluna::ButtonSmash {

PELLUNA_COMPONENT(GameMainMenu);
PELLUNA_COMPONENT(GameMenuButton);
PELLUNA_COMPONENT(LoadButtonGame);

void GameMainMenu::Describe(Type<GameMainMenu>& type) {
  type.Field("Menu", &GameMainMenu::Menu).Field("singlePlayerTop", &GameMainMenu::singlePlayerTop);
  type.Field("singlePlayerGame", &GameMainMenu::singlePlayerGame)
      .Field("multiPlayerTop", &GameMainMenu::multiPlayerTop);
  type.Field("multiPlayerGame", &GameMainMenu::multiPlayerGame).Field("gameController", &GameMainMenu::gameController);
  type.Field("otherMenu", &GameMainMenu::otherMenu);
  type.Operation("Play", &GameMainMenu::Play).Operation("OpenOther", &GameMainMenu::OpenOther);
}

void GameMenuButton::Describe(Type<GameMenuButton>& type) { type.Field("gameQuestOID", &GameMenuButton::gameQuestOID); }

void LoadButtonGame::Describe(Type<LoadButtonGame>& type) {
  type.Operation("OnLoadGameClicked", &LoadButtonGame::OnLoadGameClicked);
}

// The menu's own entry starts the game; this control only makes sure the game still has its session.
void LoadButtonGame::OnLoadGameClicked() { [[maybe_unused]] const auto context = BaseController::GetSessionContext(); }

void GameMainMenu::Offer(const Weak<ButtonGameController>& controller) {
  if (!gameController) gameController = controller;
}

void GameMainMenu::Play() { Initialize(gameController && gameController->IsMultiplayerQuest()); }

void GameMainMenu::OpenOther() {
  if (!otherMenu) return;
  if (Menu) Menu->SetActive(false);
  if (otherMenu->Menu) otherMenu->Menu->SetActive(true);
}

void GameMainMenu::Initialize(bool isMultiplayer) { isMultiplayer ? StartMultiPlayerGame() : StartSinglePlayerGame(); }

void GameMainMenu::StartMultiPlayerGame() {
  Menu->SetActive(false);
  multiPlayerGame->SetActive(true);
  multiPlayerTop->SetActive(true);
}

void GameMainMenu::StartSinglePlayerGame() {
  Menu->SetActive(false);
  singlePlayerGame->SetActive(true);
  singlePlayerTop->SetActive(true);
}

void GameMainMenu::GameFinished(Ref<GameEndStateObject> endState) { gameController->GameFinished(endState); }

}  // namespace pelluna::ButtonSmash
