/*
 * Turns the stars and comment of a dialog into a feedback request. The shown stars are themselves
 * the rating: SetStarRating switches them, GetStarRating counts them back, and SendUserFeedback
 * passes the count to Send.
 */
#include "client/account/forms/UserFeedbackController.h"

#include <algorithm>

#include "client/services/reference/HelpServices.h"
#include "client/session/SessionManager.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "engine/ui/controls/InputField.h"

namespace pelluna {

PELLUNA_COMPONENT(UserFeedbackController);

void UserFeedbackController::Describe(Type<UserFeedbackController>& type) {
  using Self = UserFeedbackController;
  type.Field("comments", &Self::comments).Field("stars", &Self::stars);
  type.Operation("SendUserFeedback", &Self::SendUserFeedback).Operation("SetStarRating", &Self::SetStarRating);
}

// The arguments are taken by value because the coroutine outlives the caller's. The sender may go
// during the wait, so it is tested before its dialog is closed.
Promise<> UserFeedbackController::Send(Weak<Component> sender, int16_t rating, String comment) {
  co_await New<HelpServices>()->SendFeedback(rating, comment);
  GetSession()->hasGivenFeedback = true;
  SystemMessageManager::Tell("Thank You!", "Your feedback has been received.");
  if (sender) sender->FindInParents<OkCancelUIScript>()->OnCancel();
}

void UserFeedbackController::SendUserFeedback() { Send(this, GetStarRating(), comments->Text()); }

int16_t UserFeedbackController::GetStarRating() const {
  const auto isShown = [](const Weak<SceneObject>& star) { return star->IsActiveSelf(); };
  return static_cast<int16_t>(std::count_if(stars.begin(), stars.end(), isShown));
}

void UserFeedbackController::SetStarRating(int rating) {
  // A rating of 2 is tested as 2, 1, 0 and so on, which shows two stars.
  for (const auto& star : stars) star->SetActive(rating-- > 0);
}

}  // namespace pelluna
