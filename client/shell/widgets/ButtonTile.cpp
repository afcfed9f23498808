/*
 * Holds just the component macro, since ButtonTile has no methods.
 */
#include "client/shell/widgets/ButtonTile.h"

#include "world/homes/property/Tile.h"

namespace pelluna {

PELLUNA_COMPONENT(ButtonTile);

}  // namespace pelluna
