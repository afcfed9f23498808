// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/Wire.h"
#include "protocol/model/geometry/PlxDimensions.h"
#include "protocol/model/geometry/PlxInventoryPosition.h"
#include "protocol/model/geometry/PlxObjectPosition.h"
#include "protocol/model/geometry/PlxPoint.h"
#include "protocol/model/geometry/PlxPosition.h"

namespace pelluna {

void PlxDimensions::Fields(Wire& wire) { wire(cx, cy, cz, box, boy, boz); }

void PlxInventoryPosition::Fields(Wire& wire) {
  PlxObjectPosition::Fields(wire);
  wire(rotation);
}

void PlxObjectPosition::Fields(Wire& wire) { wire(x, y, z); }

void PlxPoint::Fields(Wire& wire) { wire(locationID, x, y, z); }

void PlxPosition::Fields(Wire& wire) { wire(x, y, z, t); }

}  // namespace pelluna
