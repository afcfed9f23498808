/*
 * Copies a tree of objects in two passes. The first creates every object and component and records
 * each pair of original and twin; the second copies the component fields, looking references up in
 * the sealed map. Instantiate then places the finished copy and activates it last, so its first
 * hooks find fields, name and pose in place.
 */
#include "engine/scene/internal/Cloner.h"

#include <algorithm>

#include "engine/scene/PoseChanges.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/internal/Lifecycle.h"

namespace pelluna {

void CloneMap::Seal() { std::sort(pairs.begin(), pairs.end()); }

Counted* CloneMap::Find(const Counted* original) const {
  // A binary search by address, which works only on pairs that Seal has sorted.
  const auto found =
      std::partition_point(pairs.begin(), pairs.end(), [&](auto& pair) { return pair.first < original; });
  return found != pairs.end() && found->first == original ? found->second : nullptr;
}

// A reference to something outside the copied tree has no clone and keeps pointing at the
// original; null stays null.
Counted* CloneOf(Counted* original, const CloneMap& clones) {
  Counted* clone = original ? clones.Find(original) : nullptr;
  return clone ? clone : original;
}

Ref<SceneObject> Cloner::Clone(const SceneObject& original) {
  Cloner cloner;
  Ref<SceneObject> copy = cloner.CopyStructure(original);
  cloner.clones.Seal();
  for (const auto& [from, to] : cloner.components) detail::CopyRecord(from->GetType(), from, to, cloner.clones);
  return copy;
}

Ref<SceneObject> Cloner::CopyStructure(const SceneObject& original) {
  Ref<SceneObject> copy = New<SceneObject>(original.name);
  copy->tag = original.tag;
  copy->layer = original.layer;
  // Only the object's own switch is copied; whether it is active depends on where it ends up,
  // which UpdateActivity works out.
  copy->activeSelf = original.activeSelf;
  copy->localPosition = original.localPosition;
  copy->localRotation = original.localRotation;
  copy->localScale = original.localScale;
  PoseChanges::Note();
  clones.Add(&original, copy.Get());

  copy->components.reserve(original.components.size());
  for (const Ref<Component>& component : original.components) {
    Component& twin = copy->AttachComponent(component->GetType());
    clones.Add(component.Get(), &twin);
    components.emplace_back(component.Get(), &twin);
  }
  copy->children.reserve(original.children.size());
  for (const Ref<SceneObject>& child : original.children) CopyStructure(*child)->Attach(copy.Get(), nullptr);
  return copy;
}

Weak<SceneObject> Cloner::Instantiate(const SceneObject& original, SceneObject* parent, Keep keep, const Pose* pose) {
  // The copy is complete before it is attached, so even a parent inside the original's tree cannot
  // make the recursion copy its own output.
  const Ref<SceneObject> copy = Clone(original);
  copy->name += "(Clone)";
  copy->Attach(parent, parent ? nullptr : Scenes::Current().Get());
  if (pose) {
    copy->SetPositionAndRotation(pose->position, pose->rotation);
  } else if (keep == Keep::World) {
    // Take unrotated, unscaled parents, and an original at local x 2 under a parent at 10. Beneath
    // a new parent at 5, this keeps the copy at world x 12; without it, the copied local pose puts
    // it at 7.
    copy->SetWorldPose(original.Position(), original.Rotation(), original.WorldScale());
  }
  if (parent) parent->NotifyChildrenChanged();
  Lifecycle::UpdateActivity(*copy);
  return copy;
}

}  // namespace pelluna
