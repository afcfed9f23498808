#pragma once

#include "client/shell/loaders/BaseLoader.h"

namespace pelluna {

struct Destination;
struct PlxOIDIntPair;
class PlxZoneInstance;

/// Takes the player into a zone.
class ZoneLoader final : public BaseLoader {
 public:
  static Weak<ZoneLoader> LoadZone(PlxOID zoneId);
  /// Rejected when no zone has the destination's name.
  static Promise<Weak<ZoneLoader>> LoadZone(Ref<Destination> destination);

  void Start() override;

  /// The id of the zone's template.
  PlxOID targetZone;
  /// Only for going back into the current zone; the session's instance serves when it is not given.
  Ref<PlxZoneInstance> targetZoneInstance;
  /// Zero leaves it to the spawn points.
  Vector3 landingPosition;
  Quaternion landingRotation;
  /// The seat that the pet arrives on, if any.
  Ref<PlxOIDIntPair> landingSeat;
  /// Runs when the zone has read its settings and set up its interface.
  CallbackDelegate<> toExecute;
  /// Leaves the number of players that the sync server shows as it is.
  bool doNotRestoreVisibility = false;

 private:
  Promise<> Travel();
  void EnterZone();
  void OnZoneChanged(const Ref<PlxZoneInstance>& instance);
  Promise<> AfterLoad(List<String> postLoadComponents) override;
  bool CanStay() const override { return !originZone && BaseLoader::CanStay(); }
  void LoadCubemap();
};

}  // namespace pelluna
