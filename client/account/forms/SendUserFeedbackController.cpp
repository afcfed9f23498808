/*
 * Passes the button's click on to the LoadControl on the same object, which has to be there: the
 * lookup is used unchecked.
 */
#include "client/account/forms/SendUserFeedbackController.h"

#include "client/shell/dialogs/LoadControl.h"

namespace pelluna {

PELLUNA_COMPONENT(SendUserFeedbackController);

void SendUserFeedbackController::Describe(Type<SendUserFeedbackController>& type) {
  type.Operation("OnClick", &SendUserFeedbackController::OnClick);
}

void SendUserFeedbackController::OnClick() { GetComponent<LoadControl>()->OnClick(); }

}  // namespace pelluna
