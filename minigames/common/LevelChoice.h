#pragma once

#include <vector>

#include "minigames/common/MenuScreen.h"

namespace pelluna {

class GameView;

/// The menu of the levels at which play can begin. A button calls Choose with its level, which clicks and fades to
/// black; there StartPlay switches on what play needs: the scene's `game`, and then `plays` in order. A game that
/// must know the level first overrides StartPlay.
class LevelChoice : public MenuScreen {
 public:
  static void Describe(Type<LevelChoice>& type);

  void Choose(int levelID);
  virtual void StartPlay(int levelID);
  /// Whether `game` is enabled.
  bool IsPlaying() const;
  /// Switches all that play needs on or off. The game's object stays active, so that the arcade finds it and a game
  /// can be quit from the menus.
  void SetPlaying(bool playing);

 private:
  Weak<GameView> game;
  std::vector<Weak<SceneObject>> plays;
};

}  // namespace pelluna
