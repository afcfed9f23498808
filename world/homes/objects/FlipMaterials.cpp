/*
 * Registers the component and exposes its list of materials as a field.
 */
#include "world/homes/objects/FlipMaterials.h"

namespace pelluna {

PELLUNA_COMPONENT(FlipMaterials);

void FlipMaterials::Describe(Type<FlipMaterials>& type) { type.Field("materials", &FlipMaterials::materials); }

}  // namespace pelluna
