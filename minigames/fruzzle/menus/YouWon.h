#pragma once

#include "engine/scene/Component.h"
#include "minigames/common/SoundSheduler.h"

namespace pelluna::Fruzzle {

class GameUIController;

/// The screen after the last level.
class YouWon : public Component {
 public:
  static void Describe(Type<YouWon>& type);
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void OnNextButton();

 private:
  static constexpr float kFlapSeconds = 0.5f;

  /// Shown by turns.
  Weak<SceneObject> bird1, bird2;
  Weak<SoundSheduler> soundSheduler;
  Weak<GameUIController> gameUIController;

  float time = kFlapSeconds;
};

}  // namespace pelluna::Fruzzle
