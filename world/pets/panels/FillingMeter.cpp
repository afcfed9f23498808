/*
 * Shows a level from 0 to 100 as the fill of an image, either set at once or moved there over one
 * second. The image's fill is the only stored level: a new move starts from it and the tooltip
 * reads it, so a tooltip opened during a move shows the level reached so far.
 */
#include "world/pets/panels/FillingMeter.h"

#include <cmath>

#include "client/shell/hud/ToolTipController.h"
#include "client/shell/nodes/SingletonRegistry.h"
#include "core/math/Math.h"
#include "engine/ui/graphics/Image.h"

namespace pelluna {

PELLUNA_COMPONENT(FillingMeter);

void FillingMeter::Describe(Type<FillingMeter>& type) { type.Field("imageComponent", &FillingMeter::imageComponent); }

// The cast comes before the division because integer division would turn every level below 100
// into 0; 37 gives a fill of 0.37.
void FillingMeter::SetData(int percent) {
  if (imageComponent) imageComponent->SetFill(static_cast<float>(percent) / 100);
}

void FillingMeter::UpdateData(int percent) {
  // The old move has to stop first, or two routines would write the fill in turn. The new one
  // starts from wherever the old one left it, so the meter does not jump.
  currentCoroutine.Stop();
  const float current = imageComponent ? imageComponent->Fill() * 100 : 0;
  currentCoroutine = StartRoutine(MeterMove(current, static_cast<float>(percent), 1));
}

Routine FillingMeter::MeterMove(float start, float finish, float time) {
  float elapsed = 0;
  while (elapsed < time) {
    // From 20 to 60 over 1 second, an elapsed 0.25 gives (20 + 0.25 * 40) / 100 = 0.30.
    if (imageComponent) imageComponent->SetFill((start + Math::Clamp01(elapsed / time) * (finish - start)) / 100);
    elapsed += Time::Delta();
    co_await FrameEnd();
  }
  // The loop ends without drawing the last step, so the exact finish is set here; a time of 0
  // comes straight to this line.
  if (imageComponent) imageComponent->SetFill(finish / 100);
}

String FillingMeter::TooltipText() const {
  const float fill = imageComponent ? imageComponent->Fill() : 0;
  // Rounding to a thousandth of a percent first keeps float noise from pushing a whole level up by
  // one: 0.37 gives 37, while a real fraction such as 0.3701 gives 37.01 and shows as 38.
  return fmt::format("{}/100", static_cast<int>(std::ceil(std::round(fill * 100000) / 1000)));
}

void FillingMeter::OnPointerEnter(const Ref<PointerEvent>&) {
  if (const auto tips = SingletonRegistry::Lookup<ToolTipController>()) tips->DisplayToolTip(TooltipText());
}

void FillingMeter::OnPointerExit(const Ref<PointerEvent>&) {
  if (const auto tips = SingletonRegistry::Lookup<ToolTipController>()) tips->CancelToolTip();
}

}  // namespace pelluna
