#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace pelluna {

/// A set of object trees that are loaded and unloaded together. See Scenes.
class Scene final : public Counted {
 public:
  explicit Scene(String name);
  ~Scene() override;

  const String& Name() const { return name; }
  /// A copy of the list of top objects.
  std::vector<Weak<SceneObject>> Roots() const;
  /// The list itself, for the engine's inner loops.
  const std::vector<Ref<SceneObject>>& RootList() const { return roots; }
  /// Makes `object` a top object of this scene.
  void Adopt(const Weak<SceneObject>& object);

 private:
  friend class Lifecycle;
  friend class SceneObject;

  String name;
  std::vector<Ref<SceneObject>> roots;
};

}  // namespace pelluna
