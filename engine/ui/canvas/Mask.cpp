/*
 * Exposes the mask's shape as a field and invalidates the look when it changes.
 */
#include "engine/ui/canvas/Mask.h"

namespace pelluna {

PELLUNA_COMPONENT(Mask);

void Mask::Describe(Type<Mask>& type) { type.Field("shape", &Mask::shape); }

void Mask::SetShape(MaskShape value) {
  if (Change(shape, value)) InvalidateLook();
}

}  // namespace pelluna
