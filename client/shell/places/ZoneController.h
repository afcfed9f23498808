#pragma once

#include "client/account/guidance/IDestination.h"
#include "client/shell/places/SceneController.h"

namespace pelluna {

class PlxBuilding;
class PlxPortal;
class PlxZone;
class PlxZoneInstance;
class Template;

/// The root of a zone. It builds the zone's buildings and portals, and keeps its accessory on the player's pet.
class ZoneController final : public SceneController, public IDestination {
 public:
  /// The name by which destinations know a zone.
  static String NameOf(const PlxZone& zone);

  const Ref<PlxZoneInstance>& ZoneInstance() const { return zoneInstance; }
  void SetZoneInstance(const Ref<PlxZoneInstance>& instance);

  void OnEndLoading(PlxOID locationId, PlxOID locationTemplateId, PlxOID yardId, Vector3 position, Quaternion rotation,
                    Ref<PlxOIDIntPair> landingParent, PlxOID landingParentId) override;

  bool DestinationFound(const Ref<Destination>& destination) override;
  Routine Execute(List<Ref<Destination>> path, Ref<Destination> current) override;
  /// Not supported.
  Routine Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent> press) override;

  void Start() override;
  void OnDestroy() override;

  // Handed over by the loader.
  PlxOID previousZone;
  Vector3 landingPosition;
  Quaternion landingRotation;
  Ref<PlxOIDIntPair> landingSeat;

 private:
  void OnStart() override;
  void GoBack() override;
  Routine LoadBuildings(List<Ref<PlxBuilding>> buildings);
  void InstantiateBuilding(const Ref<Template>& exterior, const Ref<PlxBuilding>& building);
  Promise<> LoadPortals();
  void InstantiatePortal(const Ref<Template>& gate, const Ref<PlxPortal>& portal);
  void LoadEvents();
  void FindAndDressPlayer();
  Routine DressPlayer();
  void RemoveOutfit();

  Ref<PlxZoneInstance> zoneInstance;
};

}  // namespace pelluna
