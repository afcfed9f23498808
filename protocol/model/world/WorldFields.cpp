// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/geometry/PlxDimensions.h"
#include "protocol/model/geometry/PlxPoint.h"
#include "protocol/model/geometry/PlxPosition.h"
#include "protocol/model/geometry/PlxQth.h"
#include "protocol/model/world/PlxActionState.h"
#include "protocol/model/world/PlxBuilding.h"
#include "protocol/model/world/PlxGeographicalLocation.h"
#include "protocol/model/world/PlxPlayerNpcInteractionHistory.h"
#include "protocol/model/world/PlxPlayerVillager.h"
#include "protocol/model/world/PlxPoi.h"
#include "protocol/model/world/PlxPortal.h"
#include "protocol/model/world/PlxReserveState.h"
#include "protocol/model/world/PlxRoom.h"
#include "protocol/model/world/PlxScript.h"
#include "protocol/model/world/PlxScriptAction.h"
#include "protocol/model/world/PlxZone.h"

namespace pelluna {

// The same call writes and reads the fields, depending on the wire's direction, so the order of
// the arguments is the layout of the record. Moving, adding or dropping one changes what the other
// end must expect.
void PlxActionState::Fields(Wire& wire) {
  wire(pid, actionID, targetID, sourceID, actionType, parameters, pos, qth, isState, clearState, stateIndex);
}

void PlxBuilding::Fields(Wire& wire) {
  // The base's fields come first; a side that began with its own would take the base's bytes for
  // them.
  PlxRuleContainer::Fields(wire);
  wire(position, dimensions, rooms, spawnPoint, zoneID, featured, spotlight, bonus);
}

void PlxGeographicalLocation::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(locationName);
}

void PlxPlayerNpcInteractionHistory::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(createDate, count, playerID, npcID, objectID);
}

// seq is a uint8_t, so counting on from 255 gives 0.
void PlxPlayerVillager::Fields(Wire& wire) { wire(oid, currentPosition, qth, seq, actionState, reservationState); }

void PlxPoi::Fields(Wire& wire) {
  PlxRuleContainer::Fields(wire);
  wire(zoneID, buildingID, position, rotation, objectID);
}

void PlxPortal::Fields(Wire& wire) {
  PlxRuleContainer::Fields(wire);
  // Each end travels both as an object and as an ID; nothing here checks that the two agree.
  wire(fromPoi, fromPoiID, toPoi, toPoiID);
}

void PlxReserveState::Fields(Wire& wire) { wire(pid, playerVillagerID, objectOrdinalPair, expiry, reserved); }

void PlxRoom::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  // ordinal is optional, so a room without one differs from a room with ordinal 0.
  wire(position, dimensions, ordinal);
}

void PlxScript::Fields(Wire& wire) { wire(startTime, actions); }

// Both times travel here, though ToString prints neither.
void PlxScriptAction::Fields(Wire& wire) { wire(point, emoteId, durationInMs, completionTime); }

void PlxZone::Fields(Wire& wire) {
  PlxRuleContainer::Fields(wire);
  wire(dimensions, buildings, ptag, capacity, parentID, isMapped);
}

}  // namespace pelluna
