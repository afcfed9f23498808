/*
 * Starts the journey home on a click and locks the button while the loader exists; enabling the
 * object sets the button's state from where the player is.
 */
#include "client/shell/hud/TravelHome.h"

#include "client/session/SessionManager.h"
#include "client/shell/loaders/HomeLoader.h"
#include "engine/ui/controls/Button.h"

namespace pelluna {

PELLUNA_COMPONENT(TravelHome);

void TravelHome::Describe(Type<TravelHome>& type) {
  type.Field("isDock", &TravelHome::isDock).Operation("OnClick", &TravelHome::OnClick);
}

void TravelHome::OnEnable() {
  // Without a session the player counts as away, so the button stays usable and visible.
  const bool away = !GetSession() || !GetSession()->IAmHome();
  if (isDock) {
    GetComponent<Button>()->SetInteractable(away);
  } else if (!away) {
    Object()->SetActive(false);
  }
}

// GoHome is called before the routine starts, so the journey begins even without a Button to lock.
void TravelHome::OnClick() { StartRoutine(LockWhileTravelling(HomeLoader::GoHome())); }

Routine TravelHome::LockWhileTravelling(Weak<HomeLoader> loader) {
  const auto button = GetComponent<Button>();
  if (!button) co_return;
  button->SetInteractable(false);
  // The button outlives the loader only when the journey has failed.
  co_await While([loader] { return static_cast<bool>(loader); });
  button->SetInteractable(true);
}

}  // namespace pelluna
