#pragma once

#include <vector>

#include "core/math/Vector4.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// Binds clips to the objects of a tree, mixes them and writes the result. Each frame: Add the clips of a layer,
/// EndLayer, the same for the layers above, then Apply.
///
/// A value's rest state is what it was when a clip first came to it. A value that no clip animates any longer is
/// put back to rest once, and from then on left to others.
class Rig final : public Counted {
 public:
  /// The weights of a layer add up to 1 at most; what is missing comes from the layers below.
  void Add(const Ref<AnimationClip>& clip, const Weak<SceneObject>& origin, float place, float weight);
  void EndLayer();
  void Apply();

 private:
  /// One animated value.
  struct Slot {
    Weak<SceneObject> object;
    Weak<Component> component;
    AnimationTrack::Target target;
    const FieldInfo* field = nullptr;
    /// Cannot be blended: the heaviest clip decides.
    bool discrete = false;

    Vector4 rest;
    Vector4 value;  ///< Of the layers that have ended.
    const AnimationTrack::Choice* choice = nullptr;
    Vector4 sum;
    float weight = 0;
    /// Bits for the parts that clips have animated in this frame and in the one before.
    unsigned parts = 0;
    unsigned partsBefore = 0;
  };

  struct Binding {
    Ref<AnimationClip> clip;
    Weak<SceneObject> origin;
    /// For each track; -1 where the tree has no such object or component.
    std::vector<int> slots;
  };

  const Binding& Bind(const Ref<AnimationClip>& clip, const Weak<SceneObject>& origin);
  int SlotFor(const AnimationTrack& track, const Weak<SceneObject>& origin);
  static void Mix(Slot& slot, const AnimationTrack& track, float place, float weight);
  static Vector4 Read(const Slot& slot);
  static void Write(const Slot& slot, unsigned parts);

  std::vector<Slot> slots;
  std::vector<Binding> bindings;
};

}  // namespace pelluna
