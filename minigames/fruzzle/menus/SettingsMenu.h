#pragma once

#include "minigames/fruzzle/menus/MenuScreen.h"

namespace pelluna::Fruzzle {

class GameController;

/// Switches for the tutorial, the effects and the music. They last as long as the scene.
class SettingsMenu : public MenuScreen {
 public:
  static void Describe(Type<SettingsMenu>& type);
  void OnEnable() override;

  void OnTrainButton();
  void OnSoundButton();
  void OnMusicButton();
  /// Ends the game as quit.
  void OnCloseButton();

 private:
  void ShowSwitches();

  Weak<GameController> gameController;
  Weak<SceneObject> logo, mainMenu, train;
  Weak<SceneObject> trainOn, trainOff;
  Weak<SceneObject> musicOn, musicOff, musicButtonOn, musicButtonOff;
  Weak<SceneObject> soundOn, soundOff, soundButtonOn, soundButtonOff;
};

}  // namespace pelluna::Fruzzle
