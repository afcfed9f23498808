#include "minigames/common/MenuScreen.h"

#include "minigames/common/ScreenFade.h"

namespace pelluna {

PELLUNA_COMPONENT(MenuScreen);

void MenuScreen::Describe(Type<MenuScreen>& type) {
  using Self = MenuScreen;
  type.Field("soundSheduler", &Self::soundSheduler).Field("blackout", &Self::blackout).Field("back", &Self::back);
  type.Field("hides", &Self::hides).Field("clickSound", &Self::clickSound).Operation("Back", &Self::Back);
  type.Required("soundSheduler", "blackout");
}

void MenuScreen::OnEnable() {
  for (const Weak<SceneObject>& screen : hides) screen->SetActive(false);
}

void MenuScreen::Navigate(CallbackDelegate<> action) {
  soundSheduler->PlaySound(clickSound);
  blackout->StartBlackout(std::move(action));
}

void MenuScreen::NavigateTo(const Weak<SceneObject>& screen) {
  Navigate({this, [screen] { screen->SetActive(true); }});
}

}  // namespace pelluna
