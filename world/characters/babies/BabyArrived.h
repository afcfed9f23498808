#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

/// The dialog that tells of a baby just come home. Either answer brings back the recipient of waiting babies, which
/// waited for it; choosing a room also opens the map.
class BabyArrived : public BaseController {
 public:
  using Self = BabyArrived;
  static void Describe(Type<BabyArrived>& type);

  void OnChooseRoom() { Close(true); }
  void OnLater() { Close(false); }

 private:
  void Close(bool chooseRoom);
};

}  // namespace pelluna
