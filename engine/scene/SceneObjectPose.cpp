/*
 * Stores only the local pose as truth and derives the world pose from it on demand. The pose
 * setters all end in SetLocalPosition, SetLocalRotation or SetLocalScale, which mark the object
 * and its descendants stale; the next read through WorldMatrix recomputes what is stale up the
 * parent chain. World setters first convert their value into the parent's space. The stale flag
 * also gates the version, the changed flag and the listeners, so code that resets or hands out one
 * of these must refresh the pose first.
 */
#include <cstring>

#include "engine/scene/Component.h"
#include "engine/scene/PoseChanges.h"

namespace pelluna {
namespace {

/// Stores the value and tells whether it differs by so much as a bit. The types' own equality is approximate.
template <class V>
bool Change(V& field, const V& value) {
  if (std::memcmp(&field, &value, sizeof(V)) == 0) return false;
  field = value;
  return true;
}

}  // namespace

void SceneObject::InvalidateWorldPose() {
  // The descendants are stale already, so the walk can stop. Ten moves with no read in between
  // cost one walk, raise poseVersion once and notify the listeners once.
  if (std::exchange(worldStale, true)) return;
  ++poseVersion;
  hasChanged = true;
  // Listeners of a child run inside this loop and may change the list, so it goes by index and
  // asks for the size each time; iterators could dangle.
  for (size_t index = 0; index < children.size(); ++index) children[index].Get()->InvalidateWorldPose();
  if (hasTransformListeners) Notify(&Component::OnTransformChanged);
}

void SceneObject::RefreshWorldPose() const {
  worldMatrix = Matrix4::Trs(localPosition, localRotation, localScale);
  worldRotation = localRotation;
  if (parent) {
    worldMatrix = parent->WorldMatrix() * worldMatrix;
    // The call of WorldMatrix above has refreshed the parent, so its worldRotation can be read
    // directly. Before that call it could be out of date.
    worldRotation = parent->worldRotation * localRotation;
  }
  worldStale = false;
}

uint32_t SceneObject::PoseVersion() const {
  // Leaves the object fresh, so that the next change raises the version. On a stale object
  // InvalidateWorldPose returns early, and the caller would compare equal numbers after a move.
  WorldMatrix();
  return poseVersion;
}

void SceneObject::SetHasChanged(bool value) {
  // The flag is raised only on the step from fresh to stale. Cleared on a stale object, it would
  // miss the next move.
  WorldMatrix();
  hasChanged = value;
}

void SceneObject::SetLocalPosition(const Vector3& value) {
  if (!Change(localPosition, value)) return;
  PoseChanges::Note();
  InvalidateWorldPose();
}

void SceneObject::SetLocalRotation(const Quaternion& value) {
  // The stored rotation is normalised, so the new one is too before they are compared; a mere
  // difference in length would otherwise pass for a change.
  if (!Change(localRotation, value.Normalized())) return;
  PoseChanges::Note();
  InvalidateWorldPose();
}

void SceneObject::SetLocalScale(const Vector3& value) {
  if (!Change(localScale, value)) return;
  PoseChanges::Note();
  InvalidateWorldPose();
}

void SceneObject::SetLocalPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  SetLocalPosition(position);
  SetLocalRotation(rotation);
  SetLocalScale(scale);
}

Vector3 SceneObject::LocalEulerAngles() const { return localRotation.EulerAngles(); }

void SceneObject::SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

Vector3 SceneObject::Position() const { return WorldMatrix().Position(); }

void SceneObject::SetPosition(const Vector3& value) {
  // Under an unturned parent at x = 10 with scale 2, a world x of 16 is stored as (16 - 10) / 2 =
  // 3.
  SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

Quaternion SceneObject::Rotation() const {
  WorldMatrix();
  return worldRotation;
}

void SceneObject::SetRotation(const Quaternion& value) {
  // Takes the parent's turn off from the left: under a parent turned by 90 degrees about y, a
  // world turn of 120 about y is stored as 30.
  SetLocalRotation(parent ? parent->Rotation().Inverse() * value.Normalized() : value);
}

void SceneObject::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void SceneObject::SetWorldPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  SetPositionAndRotation(position, rotation);
  const Vector3 before = localScale;
  // With a local scale of one, WorldScale gives just what the parents contribute along this
  // object's axes. The rotation must be set by now, because those axes depend on it.
  SetLocalScale(Vector3::One());
  const Vector3 inherited = WorldScale();
  Vector3 after;
  for (int axis = 0; axis < 3; ++axis) {
    // A wanted scale of 6 under an inherited 2 gives 3. Where the parents flatten an axis to 0 no
    // local scale can reach the target, so the old one stays.
    after[axis] = inherited[axis] != 0 ? scale[axis] / inherited[axis] : before[axis];
    // Rounding must not wear a scale down as its object is handed from parent to parent.
    if (Math::Approximately(after[axis], before[axis])) after[axis] = before[axis];
  }
  SetLocalScale(after);
}

Vector3 SceneObject::EulerAngles() const { return Rotation().EulerAngles(); }

void SceneObject::SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }

Vector3 SceneObject::WorldScale() const {
  const Matrix4& world = WorldMatrix();
  if (!parent) return localScale;
  // Projects each matrix column onto the object's turned unit axis. Unlike the column's length,
  // this keeps the sign of a mirrored axis; the part that shear pushes off the axis is dropped.
  return {Vector3::Dot(Right(), world.columns[0].XYZ()), Vector3::Dot(Up(), world.columns[1].XYZ()),
          Vector3::Dot(Forward(), world.columns[2].XYZ())};
}

Vector3 SceneObject::Right() const { return Rotation() * Vector3::Right(); }

Vector3 SceneObject::Up() const { return Rotation() * Vector3::Up(); }

Vector3 SceneObject::Forward() const { return Rotation() * Vector3::Forward(); }

void SceneObject::SetRight(const Vector3& direction) {
  // Built from the direction alone, so any earlier roll about it is lost.
  SetRotation(Quaternion::FromToRotation(Vector3::Right(), direction));
}

void SceneObject::SetUp(const Vector3& direction) { SetRotation(Quaternion::FromToRotation(Vector3::Up(), direction)); }

void SceneObject::SetForward(const Vector3& direction) { SetRotation(Quaternion::LookRotation(direction)); }

void SceneObject::Translate(const Vector3& offset, Axes axes) {
  // An own offset is turned but not scaled: 1 along x moves an object of scale 2 by 1 world unit.
  SetPosition(Position() + (axes == Axes::Own ? TransformDirection(offset) : offset));
}

void SceneObject::Rotate(const Vector3& eulerDegrees, Axes axes) {
  if (axes == Axes::Own) {
    // A factor on the right turns about the object's own axes, one on the left, as below, about
    // the world's.
    SetLocalRotation(localRotation * Quaternion::Euler(eulerDegrees));
  } else {
    SetRotation(Quaternion::Euler(eulerDegrees) * Rotation());
  }
}

void SceneObject::Rotate(const Vector3& axis, float degrees, Axes axes) {
  // Expressing a world axis in own space lets both cases share the multiplication from the right.
  const Vector3 ownAxis = axes == Axes::Own ? axis : InverseTransformDirection(axis);
  SetLocalRotation(localRotation * Quaternion::AngleAxis(degrees, ownAxis));
}

void SceneObject::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
  // Both arguments are computed before either is stored, so the turn starts from the old pose.
  // Half a turn about y around (5, 0, 0) takes (7, 0, 0) to (3, 0, 0).
  SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

void SceneObject::LookAt(const Vector3& point, const Vector3& up) {
  const Vector3 direction = point - Position();
  // An object at the point itself has no direction to look in and keeps its rotation.
  if (direction != Vector3::Zero()) SetRotation(Quaternion::LookRotation(direction, up));
}

Matrix4 SceneObject::InverseWorldMatrix() const {
  const Matrix4 own = Matrix4::InverseTrs(localPosition, localRotation, localScale);
  // The inverse of parent * own is own inverse * parent inverse. Nothing is cached, so each call
  // walks up to the top.
  return parent ? own * parent->InverseWorldMatrix() : own;
}

Vector3 SceneObject::TransformPoint(const Vector3& local) const { return WorldMatrix().MultiplyPoint(local); }

Vector3 SceneObject::TransformVector(const Vector3& local) const { return WorldMatrix().MultiplyVector(local); }

Vector3 SceneObject::TransformDirection(const Vector3& local) const { return Rotation() * local; }

Vector3 SceneObject::InverseTransformPoint(const Vector3& world) const {
  return InverseTransformVector(world - Position());
}

Vector3 SceneObject::InverseTransformVector(const Vector3& world) const {
  // Undoes the outermost parent first, then this object's turn and last its scale, the reverse of
  // how the world matrix is built.
  Vector3 local = localRotation.Inverse() * (parent ? parent->InverseTransformVector(world) : world);
  for (int axis = 0; axis < 3; ++axis) local[axis] = localScale[axis] != 0 ? local[axis] / localScale[axis] : 0;
  return local;
}

Vector3 SceneObject::InverseTransformDirection(const Vector3& world) const { return Rotation().Inverse() * world; }

}  // namespace pelluna
