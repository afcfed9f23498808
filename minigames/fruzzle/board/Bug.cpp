/*
 * Registers the marker as a component; it adds no behaviour.
 */
#include "minigames/fruzzle/board/Bug.h"

namespace pelluna::Fruzzle {

PELLUNA_COMPONENT(Bug);

}  // namespace pelluna::Fruzzle
