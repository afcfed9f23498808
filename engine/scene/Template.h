#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// A tree of objects outside the world, there to be cloned. No hook ever runs on it. It can be searched and edited
/// like any other tree; its instances do not depend on it.
class Template : public Asset, public ComponentLookups<Template> {
 public:
  /// Starts with a bare root of this name. Grow it with SceneObject::Create and AddComponent.
  explicit Template(String name);
  ~Template() override;

  /// A template that holds a copy of `original` as it is now.
  static Ref<Template> CopyOf(const Weak<SceneObject>& original);

  Weak<SceneObject> Root() const { return root; }

 private:
  friend class ComponentLookups<Template>;

  const SceneObject& SearchOrigin() const { return *root; }

  Ref<SceneObject> root;
};

/// Clones the template's root; see the forms for scene objects.
Weak<SceneObject> Instantiate(const Ref<Template>& original, const Weak<SceneObject>& parent = nullptr,
                              Keep keep = Keep::Local);
Weak<SceneObject> Instantiate(const Ref<Template>& original, const Vector3& position, const Quaternion& rotation,
                              const Weak<SceneObject>& parent = nullptr);

}  // namespace pelluna
