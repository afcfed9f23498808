/*
 * Joins the click, the fade and the change of screen, so that a derived screen only supplies the
 * action to run at black.
 */
#include "minigames/common/MenuScreen.h"

#include "minigames/common/ScreenFade.h"

namespace pelluna {

PELLUNA_COMPONENT(MenuScreen);

void MenuScreen::Describe(Type<MenuScreen>& type) {
  using Self = MenuScreen;
  type.Field("soundSheduler", &Self::soundSheduler).Field("blackout", &Self::blackout).Field("back", &Self::back);
  type.Field("hides", &Self::hides).Field("shows", &Self::shows).Field("clickSound", &Self::clickSound);
  type.Operation("Back", &Self::Back);
  type.Required("soundSheduler", "blackout");
}

void MenuScreen::OnEnable() {
  // Hiding comes first, so an object that is in both lists ends up active.
  for (const Weak<SceneObject>& screen : hides) screen->SetActive(false);
  for (const Weak<SceneObject>& screen : shows) screen->SetActive(true);
}

void MenuScreen::Navigate(CallbackDelegate<> action) {
  soundSheduler->PlaySound(clickSound);
  blackout->StartBlackout(std::move(action));
}

void MenuScreen::NavigateTo(const Weak<SceneObject>& screen) {
  // The lambda holds its own copy of the weak reference, since it runs after this call has
  // returned.
  Navigate({this, [screen] { screen->SetActive(true); }});
}

}  // namespace pelluna
