#pragma once

#include "minigames/common/MenuScreen.h"

namespace pelluna::Fruzzle {

class GameController;

/// The switches for the tutorial, the effects and the music, which are OnOffSwitch rows, and the way out.
class SettingsMenu : public MenuScreen {
 public:
  static void Describe(Type<SettingsMenu>& type);
  /// Ends the game as quit.
  void OnCloseButton();

 private:
  Weak<GameController> gameController;
};

}  // namespace pelluna::Fruzzle
