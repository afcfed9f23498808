#pragma once

#include "core/async/Promise.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class InputField;

/// The dialog in which a player sends stars and a comment.
class UserFeedbackController : public BaseController {
 public:
  static void Describe(Type<UserFeedbackController>& type);

  /// Sends any feedback. When it has arrived, thanks the player and closes the dialog that `sender` is part of.
  static Promise<> Send(Weak<Component> sender, int16_t rating, String comment);

  void SendUserFeedback();
  /// The number of stars that are shown.
  int16_t GetStarRating() const;
  void SetStarRating(int rating);

 private:
  Weak<InputField> comments;
  std::vector<Weak<SceneObject>> stars;
};

}  // namespace pelluna
