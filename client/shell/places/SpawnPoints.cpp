/*
 * Picks a landing spot for the active pet, asks the server to admit it there, and tries elsewhere
 * if the spot is turned down. SetContext stores the request in members that EnterLocation reads,
 * so Retry can change the position alone and send the rest again. A final failure ends in
 * onRefused.
 */
#include "client/shell/places/SpawnPoints.h"

#include <cmath>

#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "core/diagnostics/Log.h"
#include "core/math/Random.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/geometry/PlxObjectPosition.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/homes/property/HomeTheme.h"

namespace pelluna {
namespace {

// Counts the retries after the first request, so at most five requests are sent. Retries 1 to 3
// reset the position to zero, which draws a spawn point anew, and retry 4 uses kLastResort.
constexpr int kRetries = 4;
constexpr Vector3 kLastResort{40, 0, 20};

// Builds a separate avatar, which EnterLocation gives to the player only once the server has
// accepted the entry.
Ref<PlxPlayerAvatar> MovedTo(const Ref<PlxPlayerAvatar>& pet, const Weak<SceneObject>& point) {
  const auto moved = New<PlxPlayerAvatar>(pet);
  const auto position = CorvantaConversion::ToCorvantaObjectPosition(point->Position());
  moved->x = position->x;
  moved->y = position->y;
  moved->z = position->z;
  if (const auto theme = point->FindInParents<HomeTheme>()) moved->buildingID = theme->Id();
  return moved;
}

}  // namespace

PELLUNA_COMPONENT(SpawnPoints);

void SpawnPoints::OnCreate() { Collect(Object()); }

void SpawnPoints::Collect(const Weak<SceneObject>& parent) {
  for (const auto& child : parent->Children()) {
    // An inactive child is left out with everything below it, even if its own children are active.
    if (!child->IsActiveSelf()) continue;
    spawnPoints.push_back(child);
    Collect(child);
  }
}

Weak<SceneObject> SpawnPoints::GetRandomSpawnPoint() const {
  if (spawnPoints.empty()) return Object();
  // Scales to the last index, not the count, so a value of 1 stays in range. With four points, 0.1
  // gives 0.3 and index 0, while 0.9 gives 2.7 and index 3.
  return spawnPoints[std::lrint(Random::Shared().Value() * static_cast<float>(spawnPoints.size() - 1))];
}

void SpawnPoints::SetContext(const Weak<SessionContext>& sessionContext, PlxOID location, PlxOID building,
                             Vector3 position, Quaternion rotation, const Ref<PlxOIDIntPair>& parent,
                             PlxOID nearParentId) {
  context = sessionContext;
  locationId = location;
  buildingId = building;
  landingPosition = position;
  landingRotation = rotation;
  landingParent = parent;
  landingNearParentId = nearParentId;
  EnterLocation();
}

void SpawnPoints::EnterLocation() {
  const Ref<PlxPlayer> player = context->SessionMgr()->Player();
  const Ref<PlxPlayerAvatar> pet = player->activePlayerAvatar;
  const auto point = landingPosition == Vector3() ? GetRandomSpawnPoint() : nullptr;

  SessionManager::Arrivals arrivals{.petIds = {pet->oid},
                                    .positions = {point ? point->Position() : landingPosition},
                                    .rotations = {landingRotation},
                                    .parentOrdinalPairs = List<Ref<PlxOIDIntPair>>::Create()};
  if (landingParent) arrivals.parentOrdinalPairs.Add(landingParent);

  Ref<PlxPlayerAvatar> updatedAvatar;
  if (point && !landingParent && !landingNearParentId) {
    const Vector3 position = point->Position();
    Log::Debug("ADD POSITION ======>  ({}, {}, {})", position.x, position.y, position.z);
    // A location with the player's own id is the player's home, and only there is the avatar's
    // stored position changed.
    if (player->oid == locationId) updatedAvatar = MovedTo(pet, point);
  }

  const auto onEntered = [this, player, updatedAvatar](const SessionManager::LocationResult& result) {
    using enum SessionManager::Error;
    if (!result.error) {
      // Only these two errors lead to another spot; the rest count as a refusal at once. When
      // Retry returns true, a new request has been made and its own result decides.
      if (updatedAvatar) player->UpdateAvatar(updatedAvatar);
    } else if ((result.error != CANNOT_REACH_LOCATION && result.error != INVALID_POSITION) || !Retry()) {
      Log::Error("Location error {}", static_cast<int>(*result.error));
      if (onRefused && !IsDestroyed()) onRefused.InvokeGuarded();
    }
  };
  context->SessionMgr()->SetCurrentLocation(buildingId ? buildingId : locationId, arrivals, {this, onEntered});
}

bool SpawnPoints::Retry() {
  if (retryCount >= kRetries || IsDestroyed()) return false;
  landingPosition = ++retryCount < kRetries ? Vector3() : kLastResort;
  EnterLocation();
  return true;
}

}  // namespace pelluna
