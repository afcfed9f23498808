#pragma once

#include <vector>

#include "core/object/Ref.h"

namespace pelluna {

class Component;
class SceneObject;

/// Whether a search looks at objects that are switched off. The object it starts from is always looked at.
enum class Inactive { Skip, Include };

namespace detail {

enum class SearchScope { Object, Children, Parents, World };

struct ComponentSearch {
  const SceneObject* origin;
  SearchScope scope;
  Inactive inactive;
  bool (*matches)(Component*);

  Component* First() const;
  std::vector<Component*> All() const;
};

template <class T, class C = Component>
bool IsInstance(C* component) {
  return dynamic_cast<T*>(component) != nullptr;
}

template <class T, class C = Component>
Weak<T> FindFirst(const SceneObject* origin, SearchScope scope, Inactive inactive) {
  C* found = ComponentSearch{origin, scope, inactive, &IsInstance<T>}.First();
  return dynamic_cast<T*>(found);
}

template <class T, class C = Component>
std::vector<Weak<T>> FindEvery(const SceneObject* origin, SearchScope scope, Inactive inactive) {
  std::vector<Weak<T>> found;
  for (C* component : ComponentSearch{origin, scope, inactive, &IsInstance<T>}.All()) {
    found.emplace_back(dynamic_cast<T*>(component));
  }
  return found;
}

}  // namespace detail

/// The lookups that scene objects and components share. `T` is a component class or an interface. Searches of
/// children (depth first) and of parents (upward) begin with the object itself.
template <class Searcher>
class ComponentLookups {
  using Scope = detail::SearchScope;

 public:
  template <class T>
  Weak<T> GetComponent() const {
    return detail::FindFirst<T>(Origin(), Scope::Object, Inactive::Include);
  }

  template <class T>
  std::vector<Weak<T>> GetComponents() const {
    return detail::FindEvery<T>(Origin(), Scope::Object, Inactive::Include);
  }

  template <class T>
  Weak<T> FindInChildren(Inactive inactive = Inactive::Skip) const {
    return detail::FindFirst<T>(Origin(), Scope::Children, inactive);
  }

  template <class T>
  std::vector<Weak<T>> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
    return detail::FindEvery<T>(Origin(), Scope::Children, inactive);
  }

  template <class T>
  Weak<T> FindInParents(Inactive inactive = Inactive::Skip) const {
    return detail::FindFirst<T>(Origin(), Scope::Parents, inactive);
  }

  template <class T>
  std::vector<Weak<T>> FindAllInParents(Inactive inactive = Inactive::Skip) const {
    return detail::FindEvery<T>(Origin(), Scope::Parents, inactive);
  }

 private:
  const SceneObject* Origin() const { return &static_cast<const Searcher*>(this)->SearchOrigin(); }
};

/// The first `T` in the loaded scenes. This walks the whole world: keep the result instead of asking every frame.
template <class T>
Weak<T> FindInScene(Inactive inactive = Inactive::Skip) {
  return detail::FindFirst<T>(nullptr, detail::SearchScope::World, inactive);
}

template <class T>
std::vector<Weak<T>> FindAllInScene(Inactive inactive = Inactive::Skip) {
  return detail::FindEvery<T>(nullptr, detail::SearchScope::World, inactive);
}

}  // namespace pelluna
