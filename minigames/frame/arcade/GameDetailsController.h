#pragma once

#include "client/shell/nodes/IQuestView.h"
#include "world/quests/games/GameQuestController.h"

namespace pelluna {

class Button;
class Label;

/// The button that starts one of a game's quests.
class GameDetailsController : public BaseController, public IQuestView {
 public:
  static void Describe(Type<GameDetailsController>& type);

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  Weak<QuestController> GetQuestController() const override { return gameQuestController; }

  /// What tells one way to play a game from another: the quest's name with the game's name taken off its front.
  /// Empty for the game's own quest, which is named after the game.
  static String WayToPlay(std::string_view questName, std::string_view gameName);

  /// From now on it offers a play for a token.
  Promise<> TokenMode();
  void OnClick();

 private:
  Weak<Label> text;
  Weak<Button> button;
  Weak<Button> tokenButton;
  Weak<Button> pvpButton;
  /// Marks a two-player game with neither plays nor tokens.
  Weak<SceneObject> noMoneyPVP;
  Weak<Label> tokenAmount;
  Weak<Label> tokenButtonText;

  Weak<GameQuestController> gameQuestController;
  bool isTokenPlay = false;
  bool buttonClicked = false;
};

}  // namespace pelluna
