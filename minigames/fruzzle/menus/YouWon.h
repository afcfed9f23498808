#pragma once

#include "engine/scene/Component.h"
#include "minigames/common/SoundSheduler.h"

namespace pelluna::Fruzzle {

class GameUIController;

/// The screen after the last level. A Flasher flaps its bird.
class YouWon : public Component {
 public:
  static void Describe(Type<YouWon>& type);
  void OnEnable() override;
  void Start() override { OnEnable(); }
  void OnNextButton();

 private:
  Weak<SoundSheduler> soundSheduler;
  Weak<GameUIController> gameUIController;
};

}  // namespace pelluna::Fruzzle
