#pragma once

#include "core/async/Promise.h"
#include "protocol/components/ComponentServiceManager.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPortal;
class PlxZone;

/// The world's places, and who may be in the player's home. It sits on the object that asks, and keeps nothing, so a
/// screen may add its own or use the session root's.
class LocationServices : public ComponentServiceManager {
 public:
  ServiceClass GetServiceClass() const override { return ServiceClass::UserServer; }
  bool RequireAuthentication() const override { return true; }

  /// The one on the session root, added when it is missing.
  static Weak<LocationServices> OfSessionRoot();

  Promise<List<Ref<PlxZone>>> GetAllZones();
  /// Yields none for an unknown zone.
  Promise<Ref<PlxZone>> GetZoneById(PlxOID zoneId);
  /// The ways out of a zone or building.
  Promise<List<Ref<PlxPortal>>> GetPortals(PlxOID zoneId, PlxOID buildingId);
  Promise<> ManageHomeInvitations(List<PlxOID> playerIds);
  /// Does nothing away from home. Rejected when the server has not put the players out.
  Promise<> KickFromLocation(List<PlxOID> playerIds);
};

}  // namespace pelluna
