/*
 * Implements a template as an owned root object with its tree, and forwards instantiation to the
 * forms for scene objects, so both kinds of original are cloned alike.
 */
#include "engine/scene/Template.h"

#include "engine/scene/internal/Cloner.h"
#include "engine/scene/internal/Lifecycle.h"

namespace pelluna {

// The root copies the name before the body moves it away; moving it in the initialiser would leave
// the asset without one.
Template::Template(String name) : root(New<SceneObject>(name)) { SetName(std::move(name)); }

Template::~Template() { Lifecycle::Discard(*root); }

Ref<Template> Template::CopyOf(const Weak<SceneObject>& original) {
  // Reads `original` at once, so it must not be null. The bare root made here is replaced by the
  // clone.
  auto copy = New<Template>(original->Name());
  copy->root = Cloner::Clone(*original);
  return copy;
}

Weak<SceneObject> Instantiate(const Ref<Template>& original, const Weak<SceneObject>& parent, Keep keep) {
  return Instantiate(original->Root(), parent, keep);
}

Weak<SceneObject> Instantiate(const Ref<Template>& original, const Vector3& position, const Quaternion& rotation,
                              const Weak<SceneObject>& parent) {
  return Instantiate(original->Root(), position, rotation, parent);
}

}  // namespace pelluna
