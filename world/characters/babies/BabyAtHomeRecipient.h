#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

class PlxPlayerAvatar;

/// Shows the babies that wait for a room, and opens the map to choose one.
class BabyAtHomeRecipient : public BaseController {
 public:
  /// Adds the babies to the scene's recipient, making it first if need be.
  static void Announce(const List<Ref<PlxPlayerAvatar>>& babies);
  /// A room has been chosen.
  void OnJump() { ReportMissing(); }

 private:
  static void ReportMissing();
};

}  // namespace pelluna
