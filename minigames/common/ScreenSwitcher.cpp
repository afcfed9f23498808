/*
 * Switches screens by comparing object names. It keeps no record of the one showing, so ShowScreen
 * and CloseScreen can be called in whatever order.
 */
#include "minigames/common/ScreenSwitcher.h"

namespace pelluna {

PELLUNA_COMPONENT(ScreenSwitcher);

void ScreenSwitcher::Describe(Type<ScreenSwitcher>& type) {
  using Self = ScreenSwitcher;
  type.Field("screens", &Self::screens).Field("startScreen", &Self::startScreen);
  type.Operation("ShowScreen", &Self::ShowScreen).Operation("CloseScreen", &Self::CloseScreen);
}

void ScreenSwitcher::Start() {
  if (!startScreen.IsEmpty()) ShowScreen(startScreen);
}

void ScreenSwitcher::ShowScreen(const String& screenName) {
  // A name that no screen has hides them all, and screens that share the name show together.
  for (const Weak<SceneObject>& screen : screens) screen->SetActive(screen->Name() == screenName);
}

void ScreenSwitcher::CloseScreen(const String& screenName) {
  for (const Weak<SceneObject>& screen : screens) {
    if (screen->Name() == screenName) screen->SetActive(false);
  }
}

}  // namespace pelluna
