/*
 * Lists the nine travelling fields of a shared world object; reading a record leaves item as it
 * was.
 */
#include "protocol/model/world/PlxSynchronizableObject.h"

#include "protocol/codec/Wire.h"
#include "protocol/model/geometry/PlxPosition.h"
#include "protocol/model/geometry/PlxQth.h"

namespace pelluna {

void PlxSynchronizableObject::Fields(Wire& wire) {
  wire(parentInstanceID, ownerID, instanceID, templateID, uniqueName, version, pos, qth, state);
}

}  // namespace pelluna
