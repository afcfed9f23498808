/*
 * Turns a template document into a live tree. PlanTemplate first works out what the tree holds;
 * TreeBuilder then creates the objects and components, applies the object properties and reads the
 * component fields last. Two lists carry each created object and component from pass to pass,
 * together with a pointer to its plan. EmptyTree later destroys the components and leaves the
 * objects.
 */
#include "engine/assets/tree/TreeBuilder.h"

#include <algorithm>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ObjectProperty.h"
#include "engine/assets/tree/FieldReader.h"
#include "engine/assets/tree/ObjectPlan.h"
#include "engine/assets/tree/References.h"
#include "engine/scene/Component.h"

namespace pelluna {
namespace {

/// Builds in passes, so that a field can refer to any object or component of the tree.
class TreeBuilder {
 public:
  explicit TreeBuilder(AssetLoader& loader) : loader(loader) {}

  void Build(SceneObject& root, const ObjectPlan& plan) {
    AddObjects(root, plan);
    // AddObjects lists a parent before its children, and this pass keeps that order. A parent
    // therefore has its final layer by the time a child copies it.
    for (const auto& [object, planned] : objects) ApplyProperties(*object, *planned);
    for (const auto& [component, planned] : components) {
      FieldReader(loader, references, *component).ReadComponent(planned->layers);
    }
  }

 private:
  void AddObjects(SceneObject& object, const ObjectPlan& plan) {
    objects.emplace_back(&object, &plan);
    for (int scope : plan.scopes) references.AddScope(scope, object);
    for (const ComponentPlan& component : plan.components) {
      loader.Attempt([&] { AddComponent(object, component); });
    }
    for (const auto& child : plan.children) {
      AddObjects(*SceneObject::Create(String(WithoutOrdinal(child->key)), &object), *child);
    }
  }

  void AddComponent(SceneObject& object, const ComponentPlan& plan) {
    std::string_view name = WithoutOrdinal(plan.key);
    const TypeInfo* type = TypeInfo::Find(name);
    // Errors are reported at the base template's entry, so a plan needs at least one layer. A
    // component that fails here is not listed, and no fields are read for it later.
    if (!type) plan.layers[0].Fail(fmt::format("there is no component class \"{}\"", name));
    if (!type->CanCreate()) plan.layers[0].Fail(fmt::format("{} is only a base class", name));
    loader.NoteClass(*type);
    components.emplace_back(object.AddComponent(*type), &plan);
  }

  void ApplyProperties(SceneObject& object, const ObjectPlan& plan) {
    // An object is on its parent's layer unless it says otherwise.
    if (object.Parent()) object.SetLayer(object.Parent()->GetLayer());
    for (const ContentValue& property : plan.properties) {
      loader.Attempt([&] {
        const ObjectProperty::Apply* apply = ObjectProperty::Find(property.key);
        if (!apply) property.Fail(fmt::format("\"{}\" is no property or parameter", property.key));
        ContentError::At(property.place, [&] { (*apply)(object, property, loader); });
      });
    }
    // A property may have added components of its own.
    for (const Ref<Component>& component : object.ComponentList()) {
      loader.NoteClass(component->GetType());
    }
  }

  AssetLoader& loader;
  References references;
  // The plan pointers lead into the ObjectPlan tree given to Build and do not own it.
  std::vector<std::pair<Ref<SceneObject>, const ObjectPlan*>> objects;
  std::vector<std::pair<Ref<Component>, const ComponentPlan*>> components;
};

}  // namespace

void BuildTree(SceneObject& root, const ContentValue& document, AssetLoader& loader) {
  // The plan is a temporary that lives to the end of this statement, which covers all of the
  // builder's passes.
  TreeBuilder(loader).Build(root, *PlanTemplate(document, loader));
}

void EmptyTree(SceneObject& root) {
  // Components on inactive objects are included, as they hold references too.
  for (const Weak<Component>& component : root.FindAllInChildren<Component>(Inactive::Include)) {
    DestroyNow(component);
  }
}

}  // namespace pelluna
