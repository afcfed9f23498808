#pragma once

#include <vector>

#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxOIDIntPair;
class PlxPlayerAvatar;

/// Tells the server where the player's pet enters a place. The active objects below it are where it may land.
class SpawnPoints final : public Component {
 public:
  /// A zero position stands for any spawn point.
  void SetContext(const Weak<SessionContext>& sessionContext, PlxOID location, PlxOID building, Vector3 position,
                  Quaternion rotation, const Ref<PlxOIDIntPair>& parent, PlxOID nearParentId);
  /// Its own object when there are none. The first and the last come half as often as the others.
  Weak<SceneObject> GetRandomSpawnPoint() const;

  void OnCreate() override;

  /// Called when the server will not have the pet here, wherever it is tried.
  CallbackDelegate<> onRefused;

 private:
  void Collect(const Weak<SceneObject>& parent);
  void EnterLocation();
  /// Tries another spot. False when that has been done too often.
  bool Retry();

  std::vector<Weak<SceneObject>> spawnPoints;
  Weak<SessionContext> context;
  PlxOID locationId;
  PlxOID buildingId;
  Vector3 landingPosition;
  Quaternion landingRotation;
  Ref<PlxOIDIntPair> landingParent;
  PlxOID landingNearParentId;
  int retryCount = 0;
};

}  // namespace pelluna
