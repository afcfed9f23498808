#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

class PlxPlayerItem;

/// Sits on the session root and shows the items that the server pushes with the mark that asks for a window.
class ProcessNotifiedAwards : public BaseController {
 public:
  /// How long a pushed award waits, so that it does not cover what the player is doing when it arrives.
  static constexpr float kDelaySeconds = 20;

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnItemAwarded(Ref<PlxPlayerItem> item, String context);
  Promise<> Show(Ref<PlxPlayerItem> item, String context);
};

}  // namespace pelluna
