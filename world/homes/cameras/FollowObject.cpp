#include "world/homes/cameras/FollowObject.h"

namespace pelluna {

PELLUNA_COMPONENT(FollowObject);

}  // namespace pelluna
