/*
 * Reads zones, buildings, characters and portals from the catalogue and answers the client's
 * queries about them. Records refer to one another by id: buildings, characters and portal ends
 * name their zone, and a zone gathers its buildings by looking for its own id among them. The
 * handlers filter these sections on each request and change no records, but the query for a zone's
 * characters also starts the visits there through SendVisits. InstanceOf turns a zone's id, or
 * that of its instance, into the instance record that is sent to clients.
 */
#include "sandbox/domains/places/Zones.h"

#include "protocol/messages/queries/npcs/PlxGetPlayerNpcsSvc.h"
#include "protocol/messages/queries/reference/PlxGetAllZonesSvc.h"
#include "protocol/messages/queries/reference/PlxGetObjectsLockInfoSvc.h"
#include "protocol/messages/queries/reference/PlxGetPortalsSvc.h"
#include "protocol/messages/queries/reference/PlxGetZonesSvc.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/geometry/PlxDimensions.h"
#include "protocol/model/geometry/PlxPosition.h"
#include "protocol/model/templates/PlxRuleContainer.h"
#include "protocol/model/templates/PlxRuleProperty.h"
#include "protocol/model/world/PlxBuilding.h"
#include "protocol/model/world/PlxNPC.h"
#include "protocol/model/world/PlxPoi.h"
#include "protocol/model/world/PlxPortal.h"
#include "protocol/model/world/PlxZone.h"
#include "protocol/model/world/PlxZoneInstance.h"
#include "sandbox/domains/places/Visits.h"

namespace pelluna::sandbox {
namespace {

using Types = PlxZqObjectTypes;

// The caller supplies the id, because the two ends of a portal are nested in the portal's entry
// and have no entries of their own.
Ref<PlxPoi> ReadPoint(const Entry& entry, PlxOID id) {
  const auto point = New<PlxPoi>();
  point->oid = id;
  point->zoneID = kZones.Id(entry["zone"]);
  point->buildingID = kBuildings.Id(entry["building"]);
  point->position = entry["at"].Position();
  point->rotation = entry["rotation"].Text();
  entry["assets"].ReadAssets(*point);
  return point;
}

const Section<PlxPortal> kPortals("portals", Types::PORTAL, [](const Entry& entry, PlxPortal& portal) {
  // Each portal owns two point numbers derived from its own: portal 7 gets points 14 and 15,
  // portal 8 gets 16 and 17. No two portals share a point, and a change to the formula must keep
  // it so.
  portal.fromPoiID = PlxOID(4, Types::POI, 0, portal.oid.ObjectNumber() * 2);
  portal.toPoiID = PlxOID(4, Types::POI, 0, portal.oid.ObjectNumber() * 2 + 1);
  portal.fromPoi = ReadPoint(entry["from"], portal.fromPoiID);
  portal.toPoi = ReadPoint(entry["to"], portal.toPoiID);
  portal.locked = entry["locked"].Bool();
  portal.lockReasons = entry["lockReasons"].Texts();
});

const Handler<PlxGetAllZonesSvc> kGetAllZones([](Call& call, auto&, auto& answer) {
  answer.zones = call.GetCatalogue().All(kZones);
});

const Handler<PlxGetZonesSvc> kGetZones([](Call& call, auto& request, auto& answer) {
  answer.zones = call.GetCatalogue().FindAll(kZones, request.zoneIDS);
});

const Handler<PlxGetPortalsSvc> kGetPortals([](Call& call, auto& request, auto& answer) {
  // Only the starting end is compared, so a portal leads one way; the way back needs a portal
  // entry of its own. Zone and building must both match.
  answer.portals = call.GetCatalogue().All(kPortals).Where([&](const auto& portal) {
    return portal->fromPoi->zoneID == request.fromZoneID && portal->fromPoi->buildingID == request.fromBuildingID;
  });
});

const Handler<PlxGetPlayerNpcsSvc> kGetNpcs([](Call& call, auto& request, auto& answer) {
  answer.npcs = call.GetCatalogue().All(kNpcs).Where([&](const auto& npc) { return npc->zoneId == request.zoneID; });
  // A client asks for the characters when it comes to a zone, so this request also sets the
  // visitors walking. It must run for zones without visitors too, since SendVisits then drops the
  // stays noted for the zone left behind.
  SendVisits(call, request.zoneID);
});

const Handler<PlxGetObjectsLockInfoSvc> kGetLock([](Call& call, auto& request, auto& answer) {
  const auto object = call.GetCatalogue().Find(request.objectID).template As<PlxRuleContainer>();
  // An id that leads to no rule container is answered as not locked, not as an error.
  answer.locked = object && object->locked;
});

}  // namespace

// A building names its zone, and not the other way round, so that a feature adds its buildings in its own file.
const Section<PlxBuilding> kBuildings("buildings", Types::BUILDING, [](const Entry& entry, PlxBuilding& building) {
  building.zoneID = kZones.Id(entry["zone"]);
  building.position = entry["at"].Position();
  building.spawnPoint = entry["spawnPoint"].Text();
  building.featured = entry["featured"].Int();
  building.spotlight = entry["spotlight"].Int();
  building.bonus = entry["bonus"].Int();
  building.ruleProperty = New<PlxRuleProperty>();
  // The building's own entry name is its single rule component.
  building.ruleProperty->components = {entry.Name()};
  building.locked = entry["locked"].Bool();
});

const Section<PlxZone> kZones("zones", Types::ZONE, [](const Entry& entry, PlxZone& zone) {
  // A zone without a tag goes by its entry name.
  zone.ptag = entry["tag"].Text(entry.Name());
  zone.parentID = kZones.Id(entry["parent"]);
  zone.isMapped = entry["mapped"].Bool();
  // Without a size the dimensions stay unset, which differs from an extent of zero.
  if (const Entry size = entry["size"]) {
    const Ref<PlxPosition> extent = size.Position();
    zone.dimensions = New<PlxDimensions>();
    zone.dimensions->cx = extent->x;
    zone.dimensions->cy = extent->y;
    zone.dimensions->cz = extent->z;
  }
  zone.locked = entry["locked"].Bool();
  // The buildings are matched by this zone's id, so a building whose entry names another zone, or
  // none, does not appear here.
  zone.buildings =
      entry.GetCatalogue().All(kBuildings).Where([&](const auto& building) { return building->zoneID == zone.oid; });
});

const Section<PlxNPC> kNpcs("npcs", Types::NPC, [](const Entry& entry, PlxNPC& npc) {
  npc.zoneId = kZones.Id(entry["zone"]);
  npc.spawnPoint = entry["spawnPoint"].Text();
  npc.ordinal = entry["ordinal"].Int();
});

Ref<PlxZoneInstance> InstanceOf(Catalogue& catalogue, PlxOID zone) {
  const auto instance = New<PlxZoneInstance>();
  // The id is derived from the zone's number, so each call gives the same id for a zone although
  // the record is new: zone number 12 always has instance number 12. The lookup below relies on
  // this to get back from an instance to its zone.
  instance->oid = PlxOID(4, Types::ZONE_INSTANCE, 1, zone.ObjectNumber());
  instance->zone = catalogue.Find(kZones, zone);
  // A zone's instance, as the sync server tells where a player is, stands for its zone.
  if (!instance->zone && zone.ObjectType() == Types::ZONE_INSTANCE) {
    // The id given is an instance's, so only the object numbers can be compared, not the whole
    // ids.
    instance->zone =
        catalogue.All(kZones).Find([&](const auto& each) { return each->oid.ObjectNumber() == zone.ObjectNumber(); });
  }
  return instance->zone ? instance : nullptr;
}

}  // namespace pelluna::sandbox
