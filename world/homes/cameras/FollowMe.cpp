/*
 * Holds only the component macro for an empty marker class, which FollowObject looks up by its
 * type.
 */
#include "world/homes/cameras/FollowMe.h"

namespace pelluna {

PELLUNA_COMPONENT(FollowMe);

}  // namespace pelluna
