/*
 * Registers the component and describes its two flags, which are plain data here.
 */
#include "engine/navigation/NavModifier.h"

namespace pelluna {

PELLUNA_COMPONENT(NavModifier);

void NavModifier::Describe(Type<NavModifier>& type) {
  type.Field("walkable", &NavModifier::walkable).Field("ignore", &NavModifier::ignore);
}

}  // namespace pelluna
