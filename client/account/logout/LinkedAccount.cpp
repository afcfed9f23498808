/*
 * Enables a control, or shows its own object, depending on whether the player's account has an
 * heirloom account.
 */
#include "client/account/logout/LinkedAccount.h"

#include "client/session/SessionManager.h"
#include "engine/ui/controls/Control.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"

namespace pelluna {

PELLUNA_COMPONENT(LinkedAccount);

void LinkedAccount::Describe(Type<LinkedAccount>& type) {
  type.Field("button", &LinkedAccount::button).Field("oppositeBehaviour", &LinkedAccount::oppositeBehaviour);
}

void LinkedAccount::Start() {
  // The inequality works as an exclusive or: a linked account is offered the part when
  // oppositeBehaviour is false, an unlinked one when it is true.
  const bool offered = oppositeBehaviour != GetSession()->PlayerInfoTO()->hasHeirloomAccount;
  button ? button->SetInteractable(offered) : Object()->SetActive(offered);
}

}  // namespace pelluna
