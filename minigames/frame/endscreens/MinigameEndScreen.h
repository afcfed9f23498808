#pragma once

#include <optional>

#include "client/shell/places/LandingActionData.h"
#include "minigames/frame/GameEndStateObject.h"

namespace pelluna {

class ArcadePet;
class Button;
class Label;

/// The base of the screens after a game. They show trophies, then other items, then the score with the ways on.
class MinigameEndScreen : public BaseController {
 public:
  static void Describe(Type<MinigameEndScreen>& type);

  virtual void SetData(const Ref<GameEndStateObject>& data);
  virtual void Replay() {}
  Promise<> OnTokenPlay();
  /// Back to where the pet was.
  void KillGame() { KillAndExitGame(std::nullopt); }
  /// With an action, the pet lands at a spawn point instead.
  virtual void KillAndExitGame(const std::optional<LandingActionData>& data);
  virtual void ShowLeaderboard();
  void TrophyOkClicked();

 protected:
  virtual void ShowScore();
  virtual Promise<> ShowReplays();

  Ref<GameEndStateObject> gameEndData;
  Weak<GameQuestController> gameController;
  Weak<ArcadePet> arcadePet;
  int cash = 0;
  int ticketsAwarded = 0;

 private:
  void CountAwards();
  void CountPlay();
  GameStartUpData& StartUp() const { return *gameEndData->initialData; }

  Weak<Button> replayButton;
  Weak<Button> tokenButton;
  Weak<SceneObject> moreTokenScreen;
  Weak<SceneObject> scoreButtons;
  Weak<SceneObject> title;
  Weak<SceneObject> scorePanel;
  Weak<Label> playsLeft;
  /// Optional.
  Weak<SceneObject> playsLeftContainer;
  /// Marks that a two-player game may be played again with neither plays nor tokens.
  Weak<SceneObject> freePlay;
  Weak<Label> numTokens;

  AwardList trophies;
  AwardList itemsAwarded;
  int trophyIterator = 0;
};

}  // namespace pelluna
