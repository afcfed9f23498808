/*
 * Writes one score and its cash to three lists of labels in a single call, so a HUD can show each
 * number in several places, or nowhere if its list is empty.
 */
#include "minigames/common/ScoreCounter.h"

#include "engine/ui/graphics/Label.h"

namespace pelluna {

PELLUNA_COMPONENT(ScoreCounter);

void ScoreCounter::Describe(Type<ScoreCounter>& type) {
  using Self = ScoreCounter;
  type.Field("scores", &Self::scores).Field("titled", &Self::titled).Field("title", &Self::title);
  type.Field("cash", &Self::cash);
}

void ScoreCounter::Show(int score, int cashWorth) {
  for (const Weak<Label>& label : scores) label->SetText(score);
  for (const Weak<Label>& label : titled) label->SetText(fmt::format("{}{}", title, score));
  for (const Weak<Label>& label : cash) label->SetText(cashWorth);
}

}  // namespace pelluna
