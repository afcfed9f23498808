#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pelluna {

/// Shows a game's screens by name: showing one makes active exactly the screens whose object has that name.
class ScreenSwitcher : public Component {
 public:
  static void Describe(Type<ScreenSwitcher>& type);
  /// Shows `startScreen`, if it is set.
  void Start() override;

  void ShowScreen(const String& screenName);
  void CloseScreen(const String& screenName);

 private:
  std::vector<Weak<SceneObject>> screens;
  String startScreen;
};

}  // namespace pelluna
