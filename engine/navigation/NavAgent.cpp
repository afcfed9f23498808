/*
 * Passes calls on to a Walker that exists only between OnEnable and OnDisable. Calls that depend
 * on the mesh go through Current, which synchronizes the walker first; the rest use it as it
 * stands. With no walker, queries fall back to plain values such as false, 0 or the object's
 * position, and commands do nothing.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/internal/Walker.h"

namespace pelluna {
namespace {

/// An agent is ready before the game components that become active with it.
constexpr int kCreationOrder = -900;

}  // namespace

PELLUNA_COMPONENT(NavAgent);

NavAgent::NavAgent() { SetCreationOrder(kCreationOrder); }
// Defined here because deleting the Walker needs its full type, which the header only declares.
NavAgent::~NavAgent() = default;

void NavAgent::Describe(Type<NavAgent>& type) {
  using Self = NavAgent;
  type.Field("speed", &Self::speed)
      .Field("acceleration", &Self::acceleration)
      .Field("angularSpeed", &Self::angularSpeed);
  type.Field("stoppingDistance", &Self::stoppingDistance).Field("autoBraking", &Self::autoBraking);
  type.Field("updateRotation", &Self::updateRotation).Field("autoCrossLinks", &Self::autoCrossLinks);
  type.Field("baseOffset", &Self::baseOffset).Field("radius", &Self::radius);
  type.Field("avoidance", &Self::avoidance).Field("avoidancePriority", &Self::avoidancePriority);
}

// Const, yet it can change the walker, as constness does not pass through the pointer. Callers
// test the result before they touch `walker`.
navigation::Walker* NavAgent::Current() const {
  if (walker) walker->Synchronize();
  return walker.get();
}

bool NavAgent::IsOnMesh() const { return Current() && walker->IsOnMesh(); }
bool NavAgent::SetDestination(Vector3 point) { return Current() && walker->SetDestination(point); }
Vector3 NavAgent::Destination() const { return Current() ? walker->Destination() : Object()->Position(); }
bool NavAgent::HasPath() const { return Current() && walker->HasPath(); }
// IsOnMesh has synchronized the walker by the time `status` is read. Off the mesh the stored
// status is not consulted.
PathStatus NavAgent::GetPathStatus() const { return IsOnMesh() ? walker->status : PathStatus::Invalid; }
float NavAgent::RemainingDistance() const { return Current() ? walker->RemainingDistance() : 0; }
bool NavAgent::Warp(Vector3 point) { return Current() && walker->Warp(point); }
Vector3 NavAgent::Velocity() const { return walker ? walker->velocity : Vector3(); }

void NavAgent::SetVelocity(Vector3 value) {
  if (walker) walker->SetVelocity(value);
}
bool NavAgent::IsOnLink() const { return walker && walker->link; }

void NavAgent::ResetPath() {
  if (walker) walker->ResetPath();
}

LinkCrossing NavAgent::CurrentLink() const {
  // Off a link both ends are the object's position, a crossing of no length, so ask IsOnLink to
  // tell the two apart.
  return IsOnLink() ? *walker->link : LinkCrossing{Object()->Position(), Object()->Position()};
}

void NavAgent::CompleteLink() {
  if (walker) walker->CompleteLink();
}

// Each enabling makes a fresh walker, so a path from before does not come back.
void NavAgent::OnEnable() { walker = std::make_unique<navigation::Walker>(*this); }
void NavAgent::OnDisable() { walker.reset(); }

}  // namespace pelluna
