/*
 * Turns the heart count shown in a label into a bonus text, which a click sends out on the tooltip
 * channel.
 */
#include "world/pets/panels/TopHeartButton.h"

#include <charconv>

#include "engine/ui/graphics/Label.h"
#include "protocol/bus/NotificationService.h"

namespace pelluna {

PELLUNA_COMPONENT(TopHeartButton);

void TopHeartButton::Describe(Type<TopHeartButton>& type) {
  type.Field("amount", &TopHeartButton::amount);
  type.Operation("OnClick", &TopHeartButton::OnClick);
}

std::optional<String> TopHeartButton::BonusText(const String& amountText) {
  const std::string_view text = amountText.View();
  int hearts = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hearts);
  // from_chars stops at the first character that does not fit, so the end must be reached too:
  // "12a" gives none, as does a number too large for int.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Each heart is worth 5 percent: a count of 3 gives 15% now and 20% with the next.
  return fmt::format(
      "Current Pet Care Bonus: {}% \nFill another Pet Care Heart for:  {}% \nBonus applied to PibbCash from games and "
      "Family Score points!",
      5 * hearts, 5 * hearts + 5);
}

void TopHeartButton::OnClick() {
  if (!amount) return;
  if (const auto text = BonusText(amount->Text())) NotificationService<String>::Notify(kToolTipChannel, *text);
}

}  // namespace pelluna
