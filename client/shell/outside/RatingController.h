#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// The dialog that asks for a review of the game.
class RatingController : public Component {
 public:
  static constexpr const char* kTemplate = "UI/Controls/DialogueWindows/RatingRequest";

  static void Describe(Type<RatingController>& type);
  /// Whether the dialog should be opened now: 5 days after this was first asked, then 21 days after each "later".
  static bool IsDue();

  void OnRateUsClicked() { ShowRating(); }
  void ShowRating();
  void OnLaterClicked();
};

}  // namespace pelluna
