#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace pelluna {

/// Which clone belongs to which original.
class CloneMap {
 public:
  void Add(const Counted* original, Counted* clone) { pairs.emplace_back(original, clone); }
  /// Call once, between the last Add and the first Find.
  void Seal();
  Counted* Find(const Counted* original) const;

 private:
  std::vector<std::pair<const Counted*, Counted*>> pairs;
};

/// Copies object trees: first all objects and components, then their fields, so that any reference can be remapped.
class Cloner {
 public:
  /// The copy belongs to no scene, and no hook has run on it.
  static Ref<SceneObject> Clone(const SceneObject& original);

  struct Pose {
    Vector3 position;
    Quaternion rotation;
  };
  /// Clones, places and activates. Without a world pose, `keep` says which of the original's poses it gets.
  static Weak<SceneObject> Instantiate(const SceneObject& original, SceneObject* parent, Keep keep, const Pose* pose);

 private:
  Ref<SceneObject> CopyStructure(const SceneObject& original);

  CloneMap clones;
  std::vector<std::pair<const Component*, Component*>> components;
};

}  // namespace pelluna
