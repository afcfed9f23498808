/*
 * Keeps the seats of a mountable object and finds a place beside it where a pet can stand. Start
 * collects the seats and numbers them, and other code then reaches a seat through its ordinal,
 * which is its index in the list. CheckBoundaries lays probe boxes around the object's collider,
 * drops the blocked and unreachable ones, and picks the one with the shortest way.
 */
#include "world/characters/mounts/IMountPlayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/session/SessionManager.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/mounts/MountingPoint.h"
#include "world/characters/pets/PetController.h"

namespace pelluna {
namespace {

constexpr float kProbeHeight = 0.2f;

/// A small box beside a mountable object, which a pet could stand in.
struct Probe {
  Vector3 center;
  Quaternion rotation;
};

std::vector<Probe> ProbesAround(const CapsuleCollider& capsule, float radius) {
  std::vector<Probe> probes;
  // This is the capsule's circumference divided by a probe's width, rounded up. A capsule radius
  // of 1 and a probe radius of 0.5 give 6.28, so 7 probes, about 51 degrees apart.
  const int count = static_cast<int>(std::ceil(capsule.Radius() * std::numbers::pi_v<float> / radius));
  const Vector3 middle = capsule.Object()->Position() + Vector3::Up() * kProbeHeight;
  for (int i = 0; i < count; ++i) {
    const Quaternion turn = Quaternion::AngleAxis(360.0f * i / count, Vector3::Up());
    // The centre lies two probe radii outside the capsule's surface, which leaves one radius
    // between the surface and the near face of the box.
    probes.push_back({middle + turn * Vector3::Forward() * (2 * radius + capsule.Radius()), turn});
  }
  return probes;
}

/// The collider's half-size along its object's own axes.
Vector3 OwnExtents(const Collider& collider) {
  if (collider.Geometry().kind == ColliderGeometry::Kind::Box) return collider.Geometry().extents;
  const Weak<SceneObject> object = collider.Object();
  const Quaternion rotation = object->LocalRotation();
  // Bounds are aligned to the world's axes and would grow with the object's turn, so a collider
  // that is not a box is measured unrotated. The saved local rotation must be put back before
  // returning.
  object->SetRotation(Quaternion::Identity());
  const Vector3 extents = collider.GetBounds().extents;
  object->SetLocalRotation(rotation);
  return extents;
}

std::vector<Probe> ProbesAlongSides(const IMountPlayer& mount, const Collider& collider, float radius) {
  const Quaternion rotation = collider.Object()->Rotation();
  const Vector3 forward = rotation * Vector3::Forward();
  const Vector3 right = rotation * Vector3::Right();
  const Vector3 center = collider.GetBounds().center;
  const Vector3 extents = OwnExtents(collider);

  std::vector<Probe> probes;
  const auto addSide = [&](Vector3 outward, float distance, Vector3 along, float halfLength) {
    // Each probe covers two radii of the side. A half-length of 1.2 and a radius of 0.5 give 3
    // probes, at -1, 0 and 1 from the middle. A side shorter than the radius still gets one.
    const int count = static_cast<int>(std::ceil(std::max(halfLength, radius) / radius));
    // The height is absolute here, while the probes around a capsule are raised from the object's
    // own position.
    const Vector3 middle = (center + outward * (distance + 1.5f * radius)).WithY(kProbeHeight);
    for (int i = 0; i < count; ++i) probes.push_back({middle + along * (radius * (2 * i - (count - 1))), rotation});
  };
  if (mount.enterFromLeft) addSide(-right, extents.x, forward, extents.z);
  if (mount.enterFromBack) addSide(-forward, extents.z, right, extents.x);
  if (mount.enterFromRight) addSide(right, extents.x, forward, extents.z);
  if (mount.enterFromFront) addSide(forward, extents.z, right, extents.x);
  return probes;
}

bool IsAreaValid(const Probe& probe, float radius, const Weak<Collider>& own) {
  // The box is a little smaller than the probe's share of the side, so that something merely
  // touching its edge does not block it.
  const Vector3 halfSize(radius - 0.01f, 0.1f, radius - 0.01f);
  for (const Weak<Collider>& other : Physics::OverlapBox(probe.center, halfSize, probe.rotation)) {
    const SceneObject& object = *other->Object();
    // Pets do not block a place, since they can move away.
    const bool isPet = object.HasTag("Player") || object.HasTag("SyncedPlayer") || object.HasTag("InactivePlayer");
    if (other != own && !isPet) return false;
  }
  return true;
}

}  // namespace

PELLUNA_COMPONENT(IMountPlayer);

void IMountPlayer::Describe(Type<IMountPlayer>& type) {
  using Self = IMountPlayer;
  type.Field("enterFromBack", &Self::enterFromBack).Field("enterFromFront", &Self::enterFromFront);
  type.Field("enterFromLeft", &Self::enterFromLeft).Field("enterFromRight", &Self::enterFromRight);
  type.Field("mountingPoints", &Self::mountingPoints);
}

void IMountPlayer::Start() {
  UpdateMountingPoints();
  // The index becomes the ordinal that SeatAt looks up, so the order of the list must not change
  // after this.
  for (int i = 0; i < std::ssize(mountingPoints); ++i) mountingPoints[i]->identity = New<PlxOIDIntPair>(Id(), i);
}

void IMountPlayer::UpdateMountingPoints() {
  if (!mountingPoints.empty()) return;
  for (const auto& seat : FindAllInChildren<MountingPoint>()) {
    if (seat->IsEnabled()) mountingPoints.push_back(seat);
  }
}

Weak<MountingPoint> IMountPlayer::SeatAt(int ordinal) const {
  return ordinal >= 0 && ordinal < std::ssize(mountingPoints) ? mountingPoints[ordinal] : nullptr;
}

Weak<MountingPoint> IMountPlayer::TargetSeatOf(const IPetBehaviour& pet) const {
  const Ref<PlxOIDIntPair> target = pet.CurrentTarget();
  // A target without an ordinal means the first seat. One that names another object, or an ordinal
  // out of range, yields none.
  return target && target->a == Id() ? SeatAt(target->b.value_or(0)) : nullptr;
}

bool IMountPlayer::IsCurrentPet(const Weak<BaseController>& avatar) {
  const auto player = GetSession() ? GetSession()->Player() : nullptr;
  return avatar && player && player->activePlayerAvatar && player->activePlayerAvatar->oid == avatar->Id();
}

int IMountPlayer::GetAvailableMountCount() const {
  return std::count_if(mountingPoints.begin(), mountingPoints.end(),
                       [](const auto& seat) { return !seat->IsOccupied(); });
}

bool IMountPlayer::HasValidOccupiedMount() const {
  return std::any_of(mountingPoints.begin(), mountingPoints.end(), [](const Weak<MountingPoint>& seat) {
    // An occupant whose controller is not a PetController does not count.
    const auto pet = seat->occupant ? seat->occupant->controller.As<PetController>() : nullptr;
    return pet && pet->GetState() != PetController::ControllerState::UnMounting &&
           !seat->occupant->PlayerAvatar->InDaycare();
  });
}

Vector3 IMountPlayer::CheckBoundaries(Vector3 currentPosition, float radius, Vector3 finalPoint) const {
  const auto collider = GetComponent<Collider>();
  const auto capsule = collider.As<CapsuleCollider>();
  Vector3 best;
  float shortest = Math::kInfinity;
  // The four enterFrom flags apply to the sides of other colliders; a capsule can be approached
  // from all around.
  for (const Probe& probe : capsule ? ProbesAround(*capsule, radius) : ProbesAlongSides(*this, *collider, radius)) {
    if (!IsAreaValid(probe, radius, collider)) continue;
    // The path is searched at the height of the caller's position, not at that of the probe.
    const Vector3 destination = probe.center.WithY(currentPosition.y);
    const NavPath path = Navigation::FindPath(currentPosition, destination);
    if (!path.IsComplete()) continue;
    // The walk to the probe is joined by the straight line on to the final point. A walk of 5 with
    // 2 left over beats a walk of 4 with 4 left over. On a tie the earlier probe stays.
    const float pathLength = path.Length() + Vector3::Distance(path.corners.back(), finalPoint);
    if (pathLength >= shortest) continue;
    shortest = pathLength;
    best = destination;
  }
  return best;
}

}  // namespace pelluna
