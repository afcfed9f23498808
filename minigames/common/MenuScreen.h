#pragma once

#include <vector>

#include "core/object/CallbackDelegate.h"
#include "engine/scene/Component.h"
#include "minigames/common/SoundSheduler.h"

namespace pelluna {

class ScreenFade;

/// A screen of a game's menus. Its buttons click and change screens behind the fade; when it is enabled it hides
/// `hides` and shows `shows`. A game's own screens derive from it, or use it as it is with `back` for a close button.
class MenuScreen : public Component {
 public:
  static void Describe(Type<MenuScreen>& type);
  void OnEnable() override;

  /// Fades to `back`.
  void Back() { NavigateTo(back); }

 protected:
  /// Clicks, fades out, and runs the action at full black.
  void Navigate(CallbackDelegate<> action);
  /// The same for activating another screen.
  void NavigateTo(const Weak<SceneObject>& screen);

  Weak<SoundSheduler> soundSheduler;
  Weak<ScreenFade> blackout;
  Weak<SceneObject> back;
  std::vector<Weak<SceneObject>> hides;
  std::vector<Weak<SceneObject>> shows;
  String clickSound = "button";
};

}  // namespace pelluna
