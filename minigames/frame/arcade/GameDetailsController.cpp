/*
 * Presents one quest as a button and turns a click into a call on the panel above it. Initialize
 * shows the button for one or two players and names the way to play. TokenMode may later replace
 * that offer, and the flag it sets decides which of the panel's methods OnClick calls. A second
 * flag keeps a game from being started twice.
 */
#include "minigames/frame/arcade/GameDetailsController.h"

#include "client/session/rules/RulePropertyParser.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "minigames/frame/GameTokens.h"
#include "minigames/frame/arcade/ArcadeBuildingGameListController.h"
#include "minigames/frame/arcade/ArcadeUIGameInfoPanel.h"
#include "protocol/model/quests/PlxQuest.h"
#include "world/quests/framework/QuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(GameDetailsController);

void GameDetailsController::Describe(Type<GameDetailsController>& type) {
  using Self = GameDetailsController;
  type.Field("text", &Self::text)
      .Field("button", &Self::button)
      .Field("tokenButton", &Self::tokenButton)
      .Field("pvpButton", &Self::pvpButton);
  type.Field("noMoneyPVP", &Self::noMoneyPVP)
      .Field("tokenAmount", &Self::tokenAmount)
      .Field("tokenButtonText", &Self::tokenButtonText);
  type.Operation("OnClick", &Self::OnClick);
}

void GameDetailsController::Initialize(const Weak<QuestController>& controller, bool) {
  buttonClicked = false;
  gameQuestController = controller.As<GameQuestController>();
  const auto quest = controller->GetQuest();
  (quest->isMultiplayer ? pvpButton : button)->Object()->SetActive(true);
  // Two ways to play for two players would otherwise show two alike buttons side by side.
  if (!text) return;
  const auto list = FindInParents<ArcadeBuildingGameListController>();
  // Outside a list, or before the list has its building, the game's name is empty and the caption
  // is simply the last part of the quest's name.
  const String game = list && list->Building() ? RulePropertyParser::GetHierarchy(list->Building()) : String();
  const String caption = WayToPlay(RulePropertyParser::GetHierarchy(quest).View(), game.View());
  text->SetText(caption);
  text->Object()->SetActive(!caption.IsEmpty());
}

// For the quest "Arcade.Puzzle Versus" of the game "Arcade.Puzzle" the prefixes go first, leaving
// "Puzzle Versus" and "Puzzle", and the result is "Versus". The quest "Arcade.Puzzle" gives an
// empty string.
String GameDetailsController::WayToPlay(std::string_view questName, std::string_view gameName) {
  // A quest filed under its game's hierarchy is known by its last part.
  if (const auto dot = questName.rfind('.'); dot != std::string_view::npos) questName.remove_prefix(dot + 1);
  if (const auto dot = gameName.rfind('.'); dot != std::string_view::npos) gameName.remove_prefix(dot + 1);
  if (questName == gameName) return {};
  // The space has to follow the game's name, so that only whole words are cut: "Puzzles" stays
  // whole for the game "Puzzle".
  if (!gameName.empty() && questName.starts_with(gameName) && questName.size() > gameName.size() &&
      questName[gameName.size()] == ' ')
    questName.remove_prefix(gameName.size() + 1);
  return String(questName);
}

// The ordinary button is hidden before the wait, so it cannot be clicked while the tokens are
// being counted.
Promise<> GameDetailsController::TokenMode() {
  button->Object()->SetActive(false);
  const int tokens = co_await GameTokens::Count();
  if (IsDestroyed()) co_return;

  const bool isMultiplayer = gameQuestController->GetQuest()->isMultiplayer;
  // With 0 tokens a two-player game shows the noMoneyPVP mark in place of the token button, while
  // a single-player game shows the token button disabled. With 3 tokens both show it enabled.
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
  // Stays set after a successful start, so further clicks do nothing. Only a failed start, or a
  // new Initialize, clears it.
  buttonClicked = true;
  const auto panel = FindInParents<ArcadeUIGameInfoPanel>();
  (isTokenPlay ? panel->OnTokenPlay(gameQuestController) : panel->OnPlay(gameQuestController, false))
      .Fail(this, [this] { buttonClicked = false; });
}

}  // namespace pelluna
