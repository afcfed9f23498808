#include "minigames/frame/arcade/GameDetailsController.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "minigames/frame/GameTokens.h"
#include "minigames/frame/arcade/ArcadeUIGameInfoPanel.h"
#include "protocol/model/quests/PlxQuest.h"
#include "world/quests/framework/QuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(GameDetailsController);

void GameDetailsController::Describe(Type<GameDetailsController>& type) {
  using Self = GameDetailsController;
  type.Field("button", &Self::button).Field("tokenButton", &Self::tokenButton).Field("pvpButton", &Self::pvpButton);
  type.Field("noMoneyPVP", &Self::noMoneyPVP)
      .Field("tokenAmount", &Self::tokenAmount)
      .Field("tokenButtonText", &Self::tokenButtonText);
  type.Operation("OnClick", &Self::OnClick);
}

void GameDetailsController::Initialize(const Weak<QuestController>& controller, bool) {
  buttonClicked = false;
  gameQuestController = controller.As<GameQuestController>();
  (controller->GetQuest()->isMultiplayer ? pvpButton : button)->Object()->SetActive(true);
}

Promise<> GameDetailsController::TokenMode() {
  button->Object()->SetActive(false);
  const int tokens = co_await GameTokens::Count();
  if (IsDestroyed()) co_return;

  const bool isMultiplayer = gameQuestController->GetQuest()->isMultiplayer;
  const bool isFree = isMultiplayer && tokens == 0;
  isTokenPlay = true;
  tokenButton->Object()->SetActive(!isFree);
  tokenButton->SetInteractable(tokens > 0);
  tokenAmount->SetText(tokens);
  tokenButtonText->SetText(isMultiplayer ? "PvP with Token" : "Play with Token");
  noMoneyPVP->SetActive(isFree);
}

void GameDetailsController::OnClick() {
  // Until the statistics are there, the game has no building to load.
  if (buttonClicked || !gameQuestController || !gameQuestController->parent) return;
  buttonClicked = true;
  const auto panel = FindInParents<ArcadeUIGameInfoPanel>();
  (isTokenPlay ? panel->OnTokenPlay(gameQuestController) : panel->OnPlay(gameQuestController, false))
      .Fail(this, [this] { buttonClicked = false; });
}

}  // namespace pelluna
