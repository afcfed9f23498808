#pragma once

#include "core/async/Promise.h"
#include "protocol/components/ComponentServiceManager.h"
#include "protocol/model/world/PlxPortal.h"
#include "protocol/model/world/PlxZone.h"

namespace pelluna {

/// The world's places, and who may be in the player's home. It keeps nothing, so any instance serves.
class LocationServices : public ComponentServiceManager {
 public:
  ServiceClass GetServiceClass() const override { return ServiceClass::UserServer; }
  bool RequireAuthentication() const override { return true; }

  static Promise<List<Ref<PlxZone>>> GetAllZones();
  /// Yields none for an unknown zone.
  static Promise<Ref<PlxZone>> GetZoneById(PlxOID zoneId);
  /// The ways out of a zone or building.
  static Promise<List<Ref<PlxPortal>>> GetPortals(PlxOID zoneId, PlxOID buildingId);
  static Promise<> ManageHomeInvitations(List<PlxOID> playerIds);
  /// Does nothing away from home. Rejected when the server has not put the players out.
  static Promise<> KickFromLocation(List<PlxOID> playerIds);
};

}  // namespace pelluna
