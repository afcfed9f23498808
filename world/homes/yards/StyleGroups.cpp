/*
 * Registers the three style roots as components and names the fields of two for the type system;
 * the header describes those of FenceGroup itself.
 */
#include "world/homes/yards/StyleGroups.h"

namespace pelluna {

PELLUNA_COMPONENT(ExteriorWallGroup);
PELLUNA_COMPONENT(FenceGroup);
PELLUNA_COMPONENT(GroundCoverGroup);

void ExteriorWallGroup::Describe(Type<ExteriorWallGroup>& type) {
  type.Field("leftWall", &ExteriorWallGroup::leftWall).Field("rightWall", &ExteriorWallGroup::rightWall);
}

void GroundCoverGroup::Describe(Type<GroundCoverGroup>& type) {
  type.Field("yardMaterial", &GroundCoverGroup::yardMaterial);
}

}  // namespace pelluna
