/*
 * Holds only the component macro for a class that the shell's header declares.
 */
#include "world/homes/clicks/CursorOver.h"

namespace pelluna {

PELLUNA_COMPONENT(CursorOver);

}  // namespace pelluna
