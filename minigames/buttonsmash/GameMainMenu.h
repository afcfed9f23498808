#pragma once

#include "engine/scene/Component.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {
struct GameEndStateObject;
}

namespace pelluna::ButtonSmash {

class ButtonGameController;

/// The screens of a press game: it opens the single-player game or the two-player race, as the game's view says.
class GameMainMenu : public Component {
 public:
  static void Describe(Type<GameMainMenu>& type);

  /// Whether an entry of its menu names that quest.
  bool Names(PlxOID quest) const;
  /// Hides the menu, for screens that the quest does not play.
  void HideMenu();

  void Initialize(bool isMultiplayer);
  void StartMultiPlayerGame();
  void StartSinglePlayerGame();
  void GameFinished(Ref<GameEndStateObject> endState);

 private:
  Weak<SceneObject> Menu, singlePlayerTop, singlePlayerGame, multiPlayerTop, multiPlayerGame;
  Weak<ButtonGameController> gameController;
};

/// A menu entry that names a game's quest.
class GameMenuButton : public Component {
 public:
  static void Describe(Type<GameMenuButton>& type);
  PlxOID GameQuestOID() const { return gameQuestOID; }

 private:
  PlxOID gameQuestOID;
};

/// The control that loads a game: it finds the session that the game runs in and leaves the rest to the menu.
class LoadButtonGame : public Component {
 public:
  static void Describe(Type<LoadButtonGame>& type);
  void OnLoadGameClicked();
};

}  // namespace pelluna::ButtonSmash
