/*
 * Puts a zone instance on the wire: the base's fields first, then its own three.
 */
#include "protocol/model/world/PlxZoneInstance.h"

#include "protocol/codec/Wire.h"
#include "protocol/model/world/PlxZone.h"

namespace pelluna {

void PlxZoneInstance::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(zone, occupancy, ordinal);
}

}  // namespace pelluna
