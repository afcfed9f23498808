/*
 * Shows the right screens for a press game and tells which quest a menu belongs to. The game's
 * view first asks the menus through Names which of them lists the quest, hides the others, and
 * then calls Initialize on the chosen one. That call turns the menu off and turns on one pair of
 * objects, the game and its top part, for either one player or two.
 */
#include "minigames/buttonsmash/GameMainMenu.h"

#include <algorithm>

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
}

void GameMenuButton::Describe(Type<GameMenuButton>& type) { type.Field("gameQuestOID", &GameMenuButton::gameQuestOID); }

void LoadButtonGame::Describe(Type<LoadButtonGame>& type) {
  type.Operation("OnLoadGameClicked", &LoadButtonGame::OnLoadGameClicked);
}

// The game's view opens the screens; this control only makes sure the game still has its session.
void LoadButtonGame::OnLoadGameClicked() { [[maybe_unused]] const auto context = BaseController::GetSessionContext(); }

bool GameMainMenu::Names(PlxOID quest) const {
  if (!Menu) return false;
  // Inactive entries count too, so the answer stays the same once the menu has been hidden. An
  // entry with another quest's id does not match, and the view then falls back to a menu of the
  // plain GameMainMenu type.
  const auto entries = Menu->FindAllInChildren<GameMenuButton>(Inactive::Include);
  return std::any_of(entries.begin(), entries.end(), [&](const auto& entry) { return entry->GameQuestOID() == quest; });
}

void GameMainMenu::HideMenu() {
  if (Menu) Menu->SetActive(false);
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
