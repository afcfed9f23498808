/*
 * Puts the switch from menu to game behind the inherited click and fade, so that the change of
 * screens happens at full black.
 */
#include "minigames/common/LevelChoice.h"

#include "minigames/frame/GameView.h"

namespace pelluna {

PELLUNA_COMPONENT(LevelChoice);

void LevelChoice::Describe(Type<LevelChoice>& type) {
  type.Field("game", &LevelChoice::game).Field("plays", &LevelChoice::plays).Required("game");
  type.Operation("Choose", &LevelChoice::Choose);
}

// The level is captured by value, because the action runs after Choose has returned.
void LevelChoice::Choose(int levelID) {
  Navigate({this, [this, levelID] { StartPlay(levelID); }});
}

void LevelChoice::StartPlay(int /*levelID*/) { SetPlaying(true); }

bool LevelChoice::IsPlaying() const { return game->IsEnabled(); }

void LevelChoice::SetPlaying(bool playing) {
  game->SetEnabled(playing);
  for (const Weak<SceneObject>& object : plays) object->SetActive(playing);
}

}  // namespace pelluna
