#include "engine/render/StepSmoothing.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace pelluna {
namespace {

std::vector<Weak<StepSmoothing>> smoothings;

/// The time of the last physics step. The clock keeps it in double precision but shows it as a float, which after
/// an hour of play is a hundredth of a step out; this follows it, step by step, exactly.
double stepAt = 0;

/// How drawing moves each smoothed object that it does not draw where it is, for the picture being made.
std::unordered_map<const SceneObject*, Matrix4> shifts;

void NoteStep() {
  const double next = stepAt + Time::PhysicsDelta();
  stepAt = static_cast<float>(next) == Time::PhysicsNow() ? next : Time::PhysicsNow();
}

// After the physics simulations, which move the bodies' objects.
const bool kNotesSteps = World::AddSystem(Phase::Physics, "step smoothing", &NoteStep, 1000);
const bool kResets = World::AddReset([] {
  stepAt = 0;
  shifts.clear();
});

int Depth(const SceneObject& object) {
  int depth = 0;
  for (const SceneObject* above = object.ParentPointer(); above; above = above->ParentPointer()) ++depth;
  return depth;
}

bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

}  // namespace

PELLUNA_COMPONENT(StepSmoothing);

const bool StepSmoothing::kTakesPoses = World::AddSystem(Phase::Render, "step smoothing", &StepSmoothing::TakeAll);

void StepSmoothing::Describe(Type<StepSmoothing>& type) { type.Operation("Snap", &StepSmoothing::Snap); }

bool StepSmoothing::Pose::operator==(const Pose& other) const {
  return Same(position, other.position) && Same(rotation, other.rotation) && Same(scale, other.scale);
}

void StepSmoothing::OnEnable() {
  fresh = true;
  smoothings.emplace_back(this);
}

void StepSmoothing::OnDisable() {
  std::erase_if(smoothings,
                [this](const Weak<StepSmoothing>& smoothing) { return !smoothing || smoothing.Get() == this; });
}

void StepSmoothing::Snap() { fresh = true; }

StepSmoothing::Pose StepSmoothing::LocalPoseOf(const SceneObject& object) {
  return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
}

void StepSmoothing::TakeAll() {
  for (const Weak<StepSmoothing>& smoothing : std::vector(smoothings))
    if (smoothing) smoothing->Take();
}

void StepSmoothing::Take() {
  const Pose now = LocalPoseOf(*Object());
  if (std::exchange(fresh, false)) {
    before = after = now;
    beforeAt = afterAt = stepAt;
  } else if (stepAt != afterAt) {
    before = after;
    beforeAt = afterAt;
    after = now;
    afterAt = stepAt;
  } else {
    // Each part that jumped is drawn where it now is; the others go on as they were.
    if (!Same(now.position, after.position)) before.position = after.position = now.position;
    if (!Same(now.rotation, after.rotation)) before.rotation = after.rotation = now.rotation;
    if (!Same(now.scale, after.scale)) before.scale = after.scale = now.scale;
  }
}

StepSmoothing::Pose StepSmoothing::Drawn() const {
  if (afterAt <= beforeAt || before == after) return after;
  // A step behind the clock, so that the pose at that time lies between the two that are known.
  const double at = Time::PreciseNow() - Time::PhysicsDelta();
  const float t = static_cast<float>((at - beforeAt) / (afterAt - beforeAt));
  if (t >= 1) return after;
  if (t <= 0) return before;
  return {Vector3::LerpUnclamped(before.position, after.position, t),
          Quaternion::Slerp(before.rotation, after.rotation, t), Vector3::LerpUnclamped(before.scale, after.scale, t)};
}

void StepSmoothing::PrepareDrawing() {
  shifts.clear();
  if (smoothings.empty()) return;
  std::vector<std::pair<int, StepSmoothing*>> ordered;
  for (const Weak<StepSmoothing>& smoothing : smoothings)
    if (smoothing && smoothing->IsActiveAndEnabled())
      ordered.emplace_back(Depth(*smoothing->Object()), smoothing.Get());
  // Parents first, so that a smoothed object below another one is drawn where that one is drawn.
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [depth, smoothing] : ordered) {
    const SceneObject& object = *smoothing->Object();
    // A pose that changed after the frame's pose was taken is drawn as it is.
    const Pose exact = LocalPoseOf(object);
    if (!(exact == smoothing->after)) continue;
    const Pose drawn = smoothing->Drawn();
    if (drawn == exact) continue;
    const Matrix4 above = object.ParentPointer() ? DrawnMatrix(*object.ParentPointer()) : Matrix4();
    shifts[&object] = above * Matrix4::Trs(drawn.position, drawn.rotation, drawn.scale) * object.InverseWorldMatrix();
  }
}

std::optional<Matrix4> StepSmoothing::DrawnShift(const SceneObject& object) {
  if (shifts.empty()) return std::nullopt;
  for (const SceneObject* at = &object; at; at = at->ParentPointer())
    if (const auto found = shifts.find(at); found != shifts.end()) return found->second;
  return std::nullopt;
}

Matrix4 StepSmoothing::DrawnMatrix(const SceneObject& object) {
  const std::optional<Matrix4> shift = DrawnShift(object);
  return shift ? *shift * object.WorldMatrix() : object.WorldMatrix();
}

}  // namespace pelluna
