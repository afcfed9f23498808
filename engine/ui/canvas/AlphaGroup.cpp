/*
 * Setters invalidate the look only when a value changes, and Restyle folds the group's values into
 * the appearance it is handed.
 */
#include "engine/ui/canvas/AlphaGroup.h"

namespace pelluna {

PELLUNA_COMPONENT(AlphaGroup);

void AlphaGroup::Describe(Type<AlphaGroup>& type) {
  type.Property("alpha", &AlphaGroup::Alpha, &AlphaGroup::SetAlpha);
  type.Field("interactable", &AlphaGroup::interactable).Field("hittable", &AlphaGroup::hittable);
  type.Operation("SetAlpha", &AlphaGroup::SetAlpha).Operation("SetInteractable", &AlphaGroup::SetInteractable);
}

void AlphaGroup::SetAlpha(float value) {
  // Clamped before the comparison, so 1.5 on a group at 1 invalidates nothing.
  if (Change(alpha, Math::Clamp01(value))) InvalidateLook();
}

void AlphaGroup::SetInteractable(bool value) {
  if (Change(interactable, value)) InvalidateLook();
}

void AlphaGroup::SetHittable(bool value) {
  if (Change(hittable, value)) InvalidateLook();
}

void AlphaGroup::Restyle(Appearance& appearance) const {
  // Can only reduce what comes in: 0.5 under alpha 0.5 becomes 0.25, and a flag already false
  // stays false.
  appearance.alpha *= alpha;
  appearance.catchesPointer &= hittable;
  appearance.interactable &= interactable;
}

}  // namespace pelluna
