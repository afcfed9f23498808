#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

class HomeLoader;

/// The button that takes the player home, to where the active pet was left.
class TravelHome : public BaseController {
 public:
  static void Describe(Type<TravelHome>& type);

  void OnClick();
  void OnEnable() override;

 private:
  Routine LockWhileTravelling(Weak<HomeLoader> loader);

  /// At home a dock button is locked, and any other is hidden.
  bool isDock = true;
};

}  // namespace pelluna
