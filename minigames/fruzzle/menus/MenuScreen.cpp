/*
 * Gives menu screens one way to change: play the button sound, then start the fade with the action
 * to run.
 */
#include "minigames/fruzzle/menus/MenuScreen.h"

#include "minigames/fruzzle/hud/BlackoutMainMenuController.h"

namespace pelluna::Fruzzle {

PELLUNA_COMPONENT(MenuScreen);

void MenuScreen::Describe(Type<MenuScreen>& type) {
  type.Field("soundSheduler", &MenuScreen::soundSheduler).Field("blackout", &MenuScreen::blackout);
}

void MenuScreen::Navigate(CallbackDelegate<> action) {
  soundSheduler->PlaySound("button");
  blackout->StartBlackout(std::move(action));
}

void MenuScreen::NavigateTo(const Weak<SceneObject>& screen) {
  // The reference is captured by value because the action outlives this call.
  Navigate({this, [screen] { screen->SetActive(true); }});
}

}  // namespace pelluna::Fruzzle
