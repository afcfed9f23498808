#pragma once

#include "engine/scene/Component.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {
struct GameEndStateObject;
}

namespace pelluna::ButtonSmash {

class ButtonGameController;

/// The menu of a press game, which opens its single-player game or its two-player race as the quest says. The
/// button-smash menu also leads to the racing game's.
class GameMainMenu : public Component {
 public:
  static void Describe(Type<GameMainMenu>& type);

  /// Shows the menu once the game knows its quest.
  void Offer(const Weak<ButtonGameController>& controller);
  /// Plays the mode that the quest asks for.
  void Play();
  /// Leaves this menu for the other game's.
  void OpenOther();

  void Initialize(bool isMultiplayer);
  void StartMultiPlayerGame();
  void StartSinglePlayerGame();
  void GameFinished(Ref<GameEndStateObject> endState);

 private:
  Weak<SceneObject> Menu, singlePlayerTop, singlePlayerGame, multiPlayerTop, multiPlayerGame;
  Weak<ButtonGameController> gameController;
  /// The other game's menu, if any.
  Weak<GameMainMenu> otherMenu;
};

/// A menu entry that names a game's quest.
class GameMenuButton : public Component {
 public:
  static void Describe(Type<GameMenuButton>& type);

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
