#pragma once

#include "core/object/CallbackDelegate.h"
#include "engine/scene/Component.h"
#include "minigames/common/SoundSheduler.h"

namespace pelluna::Fruzzle {

class BlackoutMainMenuController;

/// Base of the screens before play, whose buttons change screens behind a fade.
class MenuScreen : public Component {
 public:
  static void Describe(Type<MenuScreen>& type);

 protected:
  /// Clicks, fades out, and runs the action at full black.
  void Navigate(CallbackDelegate<> action);
  /// The same for activating another screen.
  void NavigateTo(const Weak<SceneObject>& screen);

  Weak<SoundSheduler> soundSheduler;
  Weak<BlackoutMainMenuController> blackout;
};

}  // namespace pelluna::Fruzzle
