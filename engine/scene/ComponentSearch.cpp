/*
 * Walks the scene tree for components that pass a search's `matches`, with one walker behind both
 * First and All. The callback sets how far it goes: First's returns true and ends the walk, All's
 * returns false and so gathers each match. `origin` is read in every scope but World, which starts
 * from `Scenes::AllRoots()`.
 */
#include "engine/scene/ComponentSearch.h"

#include "engine/scene/Scenes.h"

namespace pelluna::detail {
namespace {

/// Hands each match to `found` until that returns true. Every method tells whether the walk is over.
template <class Found>
struct Walk {
  const ComponentSearch& search;
  Found found;

  bool Admits(const SceneObject& object) const { return search.inactive == Inactive::Include || object.IsActiveSelf(); }

  bool Visit(const SceneObject& object) const {
    for (const Ref<Component>& component : object.ComponentList()) {
      if (search.matches(component.Get()) && found(component.Get())) return true;
    }
    return false;
  }

  bool Descend(const SceneObject& object) const {
    // Only a world search passes over an object that is being destroyed, and its whole subtree
    // with it.
    if (search.scope == SearchScope::World && object.IsBeingDestroyed()) return false;
    if (Visit(object)) return true;
    for (const Ref<SceneObject>& child : object.ChildList()) {
      // A skipped child hides its descendants too, even those that are switched on themselves.
      if (Admits(*child) && Descend(*child)) return true;
    }
    return false;
  }

  bool Ascend(const SceneObject& object) const {
    if (Visit(object)) return true;
    for (const SceneObject* above = object.ParentPointer(); above; above = above->ParentPointer()) {
      // Unlike on the way down, a switched-off ancestor is skipped alone: those above it are still
      // tried.
      if (Admits(*above) && Visit(*above)) return true;
    }
    return false;
  }

  bool Run() const {
    switch (search.scope) {
      case SearchScope::Object: return Visit(*search.origin);
      case SearchScope::Children: return Descend(*search.origin);
      case SearchScope::Parents: return Ascend(*search.origin);
      case SearchScope::World: break;
    }
    for (const Weak<SceneObject>& root : Scenes::AllRoots()) {
      if (Admits(*root) && Descend(*root)) return true;
    }
    return false;
  }
};

}  // namespace

Component* ComponentSearch::First() const {
  Component* first = nullptr;
  Walk{*this, [&](Component* component) { return (first = component) != nullptr; }}.Run();
  return first;
}

std::vector<Component*> ComponentSearch::All() const {
  std::vector<Component*> all;
  const auto collect = [&](Component* component) {
    all.push_back(component);
    return false;
  };
  Walk{*this, collect}.Run();
  return all;
}

}  // namespace pelluna::detail
