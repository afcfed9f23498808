/*
 * Holds just the component macro for the pet avatar, whose one override is inline.
 */
#include "world/pets/screens/MyPetsAvatarController.h"

namespace pelluna {

PELLUNA_COMPONENT(MyPetsAvatarController);

}  // namespace pelluna
