#pragma once

#include "client/shell/dialogs/OkCancelUIScript.h"

namespace pelluna {

class Label;

/// Asks whether to buy a room.
class PurchaseRoom : public OkCancelUIScript {
 public:
  static void Describe(Type<PurchaseRoom>& type);
  void SetPrice(int64_t price);

 private:
  Weak<Label> priceText;
};

}  // namespace pelluna
