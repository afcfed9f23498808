#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace pelluna {

/// Decides when the hooks of components run, from creation to destruction. Any hook may change anything, so every
/// walk here is over a snapshot, and each component's state is checked again just before its hook is called.
class Lifecycle {
 public:
  /// Brings objects and their descendants in line with their switches and parents, and runs the hooks that follow.
  static void UpdateActivity(SceneObject& object);
  static void UpdateActivity(std::span<const Ref<SceneObject>> objects);
  /// Runs whichever of OnCreate, OnEnable and OnDisable the component is due.
  static void Synchronize(Component& component);

  static void RunStarts();
  static void RunFrameHook(Hook hook);
  static void RunQuitHooks();

  static void DestroyLater(SceneObject& object, float delay);
  static void DestroyLater(Component& component, float delay);
  static void DestroyNow(std::vector<Ref<SceneObject>> objects);
  static void DestroyNow(Component& component);
  /// Destroys what is due.
  static void FlushDestruction();
  /// Due to be destroyed at the end of the frame by itself, or being destroyed now.
  static bool IsDoomed(const Component& component);
  /// Ends a tree on which no hook has ever run.
  static void Discard(SceneObject& root);
  /// Frees what was destroyed. Until then the raw pointers of a walk in progress stay good.
  static void ReleaseDestroyed();
  static void Reset();

 private:
  using Components = std::vector<Ref<Component>>;
  using Remains = std::vector<Ref<Counted>>;

  static void SpreadActivity(SceneObject& object, Components& affected);
  static void SynchronizeAll(Components& components);
  static void Enable(Component& component);
  static void Disable(Component& component);
  static void Enlist(Component& component);
  static void Delist(Component& component);
  static void MarkDying(SceneObject& object, Components& affected);
  static void RunLastHooks(std::span<const Ref<Component>> components);
  static void Bury(SceneObject& object, Remains& remains);
};

}  // namespace pelluna
