/*
 * Writes prices and names into the labels of a spending dialog, skipping a label that is not set.
 */
#include "world/items/prices/PayToWin.h"

#include "core/text/Text.h"
#include "engine/ui/graphics/Label.h"

namespace pelluna {

PELLUNA_COMPONENT(PayToWin);
PELLUNA_COMPONENT(PayToWinExtended);

void PayToWin::Describe(Type<PayToWin>& type) {
  type.Field("price", &PayToWin::price).Field("message", &PayToWin::message);
}

void PayToWin::SetPrice(int32_t value) {
  if (price) price->SetText(std::to_string(value));
}

// Works on the text now shown, so a replaced token is gone: after "{item}" became "Hat", a second
// call for "{item}" changes nothing.
void PayToWin::ReplaceTokenInMessage(const String& token, const String& newString) {
  if (!message) return;
  message->SetText(Text::Replace(message->Text().View(), token.View(), newString.View()));
}

void PayToWinExtended::Describe(Type<PayToWinExtended>& type) {
  type.Field("priceExtended", &PayToWinExtended::priceExtended);
}

void PayToWinExtended::SetPriceExtended(int32_t value) {
  if (priceExtended) priceExtended->SetText(std::to_string(value));
}

}  // namespace pelluna
