/*
 * Shows a number that rises, fades over the second half of its time and then destroys its own
 * object.
 */
#include "minigames/mahjong/view/PointsLabel.h"

#include <fmt/core.h>

#include "engine/scene/Time.h"
#include "engine/ui/graphics/Label.h"

namespace pelluna::Mahjong {

PELLUNA_COMPONENT(PointsLabel);

void PointsLabel::Describe(Type<PointsLabel>& type) {
  using Self = PointsLabel;
  type.Field("text", &Self::text).Field("colors", &Self::colors).Field("showTime", &Self::showTime);
  type.Field("upSpeed", &Self::upSpeed);
  type.Required("text");
}

void PointsLabel::Show(int points, int colour) {
  text->SetText(String(fmt::format("{}", points)));
  // An index outside the list leaves the text's colour unchanged.
  if (colour >= 0 && colour < static_cast<int>(colors.size())) text->SetColor(colors[colour]);
  Object()->SetActive(true);
}

void PointsLabel::Update() {
  const float seconds = Time::Delta();
  Object()->SetPosition(Object()->Position() + Vector3{0, upSpeed * seconds, 0});
  timer += seconds;
  // With showTime 2, 1.5 seconds give 0.75 and an alpha of 0.5. A showTime of zero counts as fully
  // elapsed, avoiding the division.
  const float shown = showTime > 0 ? timer / showTime : 1;
  if (shown > 0.5f) text->SetAlpha(std::max(0.0f, 1 - (shown - 0.5f) * 2));
  if (timer >= showTime) Destroy(Object());
}

}  // namespace pelluna::Mahjong
