#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class Label;

/// The price on a dialog that asks the player to spend, and the name of what is paid for in its message.
class PayToWin : public Component {
 public:
  static void Describe(Type<PayToWin>& type);

  void SetPrice(int32_t value);
  /// Every occurrence. Nothing happens without a message.
  void ReplaceTokenInMessage(const String& token, const String& newString);

 private:
  Weak<Label> price;
  Weak<Label> message;
};

/// A second price, for a dialog that offers two ways to pay.
class PayToWinExtended : public PayToWin {
 public:
  static void Describe(Type<PayToWinExtended>& type);

  void SetPriceExtended(int32_t value);

 private:
  Weak<Label> priceExtended;
};

}  // namespace pelluna
