/*
 * Turns weighted clip samples into changes of the scene. Add finds the slots of a clip through
 * Bind, and Mix sums its samples there; EndLayer folds the sums into the slot's value, which is
 * the base for the next layer; Apply writes the values and sets them back to rest for the next
 * frame. Clips that animate the same value share one slot, whichever binding they came through.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/FieldValue.h"

namespace pelluna {
namespace {

using Target = AnimationTrack::Target;

Vector4 Packed(Quaternion rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }

Quaternion Unpacked(Vector4 numbers) { return {numbers.x, numbers.y, numbers.z, numbers.w}; }

// Axes without a bit keep what the object has now, so a clip that keys x alone leaves y and z to
// others.
Vector3 WithParts(Vector3 current, Vector4 numbers, unsigned parts) {
  for (int axis = 0; axis < 3; ++axis) {
    if (parts & (1u << axis)) current[axis] = numbers[axis];
  }
  return current;
}

// The curves hold Euler angles. A track that sets a rotation but lacks a curve for some axis takes
// that angle from `below`; a relative one counts a missing axis as 0 and puts its turn on top of
// `below`.
Vector4 SampleRotation(const AnimationTrack& track, float place, Vector4 below) {
  const bool whole = !track.curves[0].IsEmpty() && !track.curves[1].IsEmpty() && !track.curves[2].IsEmpty();
  Vector3 angles = track.relative || whole ? Vector3() : Unpacked(below).EulerAngles();
  for (int axis = 0; axis < 3; ++axis) {
    if (!track.curves[axis].IsEmpty()) angles[axis] = track.curves[axis].Evaluate(place);
  }
  const Quaternion turn = Quaternion::Euler(angles);
  return Packed(track.relative ? Unpacked(below) * turn : turn);
}

/// Of the two forms of a rotation, the one that can be summed with `other` without taking the long way round.
Vector4 Beside(Vector4 rotation, Vector4 other) {
  // A quaternion and its negative are the same rotation, but summing two of opposite sign would
  // cancel them out. Against a sum that is still zero the dot product is 0, and the rotation stays
  // as it is.
  return Quaternion::Dot(Unpacked(rotation), Unpacked(other)) < 0 ? rotation * -1 : rotation;
}

Weak<Component> ComponentOn(const SceneObject& object, const TypeInfo& type) {
  for (const Ref<Component>& component : object.ComponentList()) {
    if (component->GetType().IsA(type)) return component;
  }
  return nullptr;
}

}  // namespace

void Rig::Add(const Ref<AnimationClip>& clip, const Weak<SceneObject>& origin, float place, float weight) {
  // Written this way round, the test turns away NaN as well. A weight of 0 must not reach Mix,
  // which would mark the parts as animated.
  if (!(weight > 0) || !origin) return;
  const std::vector<int>& bound = Bind(clip, origin).slots;
  const std::vector<AnimationTrack>& tracks = clip->tracks;
  for (size_t index = 0; index < bound.size(); ++index) {
    if (bound[index] >= 0) Mix(slots[bound[index]], tracks[index], place, weight);
  }
}

void Rig::Mix(Slot& slot, const AnimationTrack& track, float place, float weight) {
  if (slot.target == Target::Rotation) {
    // A rotation is written as a whole, so one bit is enough to mark it.
    slot.parts = 1;
    slot.sum = slot.sum + Beside(SampleRotation(track, place, slot.value), slot.sum) * weight;
    slot.weight += weight;
    return;
  }

  // Parts without a curve contribute the value from below, since all four share one weight. With x
  // keyed to 4 at weight 0.25 over (0, 2), the sum is (1, 0.5); EndLayer adds 0.75 of (0, 2),
  // which gives (1, 2) and leaves y unchanged.
  Vector4 sample = slot.value;
  for (int part = 0; part < 4; ++part) {
    if (track.curves[part].IsEmpty()) continue;
    slot.parts |= 1u << part;
    const float number = track.curves[part].Evaluate(place);
    if (!track.relative) {
      sample[part] = number;
    } else {
      sample[part] = slot.target == Target::Scale ? sample[part] * number : sample[part] + number;
    }
  }
  if (!slot.discrete) {
    slot.sum = slot.sum + sample * weight;
    slot.weight += weight;
  } else if (weight >= slot.weight) {
    // Of equally heavy clips the one added last wins. For texts and assets the sample is an index
    // into the track's choices.
    slot.sum = sample;
    slot.weight = weight;
    if (!track.choices.empty()) slot.choice = &track.choices[static_cast<size_t>(sample.x)];
  }
}

void Rig::EndLayer() {
  for (Slot& slot : slots) {
    if (slot.weight == 0) continue;
    if (slot.discrete) {
      slot.value = slot.sum;
    } else if (slot.target == Target::Rotation) {
      // The lower layers fill the weight that is missing. A weighted sum of quaternions is not of
      // unit length, hence the normalizing.
      slot.value = Packed(Unpacked(slot.sum + Beside(slot.value, slot.sum) * (1 - slot.weight)).Normalized());
    } else {
      slot.value = slot.sum + slot.value * (1 - slot.weight);
    }
    slot.sum = {};
    slot.weight = 0;
  }
}

void Rig::Apply() {
  // A write can run hooks, and they may use this rig: hence the index, and the copy for such writes.
  for (size_t index = 0; index < slots.size(); ++index) {
    Slot& slot = slots[index];
    // Parts from the frame before are included so that a value whose clip has ended is written
    // once more, now at rest. After that both masks are 0 and the slot is skipped.
    const unsigned parts = slot.parts | slot.partsBefore;
    slot.partsBefore = std::exchange(slot.parts, 0);
    if (parts == 0 || !slot.object) continue;
    if (slot.target == Target::Active || slot.target == Target::Field) {
      const Slot copy = slot;
      slot.value = slot.rest;
      slot.choice = nullptr;
      Write(copy, parts);
    } else {
      Write(slot, parts);
      slot.value = slot.rest;
    }
  }
}

// The result is kept, -1 entries included, so the tree is searched once for each pair of clip and
// origin. The reference holds until the next Bind, which may move the bindings.
const Rig::Binding& Rig::Bind(const Ref<AnimationClip>& clip, const Weak<SceneObject>& origin) {
  for (const Binding& binding : bindings) {
    if (binding.clip == clip && binding.origin == origin) return binding;
  }
  Binding& binding = bindings.emplace_back(Binding{clip, origin, {}});
  for (const AnimationTrack& track : clip->tracks) binding.slots.push_back(SlotFor(track, origin));
  return binding;
}

int Rig::SlotFor(const AnimationTrack& track, const Weak<SceneObject>& origin) {
  Slot wanted{.object = FindAnimated(origin, track.path), .target = track.target, .field = track.field};
  if (!wanted.object) return -1;
  if (track.field) {
    wanted.component = ComponentOn(*wanted.object, *track.componentType);
    if (!wanted.component) return -1;
  }
  for (size_t index = 0; index < slots.size(); ++index) {
    const Slot& slot = slots[index];
    const bool samePlace =
        slot.object == wanted.object && slot.target == wanted.target && slot.component == wanted.component;
    // Where the target is no field, both field pointers are null, so the name is compared only
    // after that check.
    if (samePlace && (!slot.field || slot.field->name == wanted.field->name)) return static_cast<int>(index);
  }
  wanted.discrete =
      track.field ? FieldValue::BlendedParts(track.field->type->kind) == 0 : track.target == Target::Active;
  wanted.value = wanted.rest = Read(wanted);
  slots.push_back(wanted);
  return static_cast<int>(slots.size()) - 1;
}

Vector4 Rig::Read(const Slot& slot) {
  const SceneObject& object = *slot.object;
  switch (slot.target) {
    case Target::Position: return {object.LocalPosition(), 0};
    case Target::Rotation: return Packed(object.LocalRotation());
    case Target::Scale: return {object.LocalScale(), 0};
    case Target::Active: return {object.IsActiveSelf() ? 1.0f : 0.0f, 0, 0, 0};
    case Target::Field: break;
  }
  return FieldValue::Read(*slot.field, *slot.component);
}

void Rig::Write(const Slot& slot, unsigned parts) {
  SceneObject& object = *slot.object.Get();
  switch (slot.target) {
    case Target::Position: return object.SetLocalPosition(WithParts(object.LocalPosition(), slot.value, parts));
    case Target::Rotation: return object.SetLocalRotation(Unpacked(slot.value));
    case Target::Scale: return object.SetLocalScale(WithParts(object.LocalScale(), slot.value, parts));
    case Target::Active: return object.SetActive(slot.value.x != 0);
    case Target::Field: break;
  }
  if (slot.component) FieldValue::Write(*slot.field, *slot.component, slot.value, parts, slot.choice);
}

}  // namespace pelluna
