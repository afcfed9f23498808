/*
 * Keeps a static list of the enabled drop areas, so that one call to Reach can switch all their
 * colliders. An area joins the list with its collider off and leaves it when disabled. OwnerOf
 * leads from an area's object to that of the rigid body its collider belongs to.
 */
#include "client/shell/dragging/DropArea.h"

#include <algorithm>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace pelluna {
namespace {

std::vector<Weak<DropArea>>& Areas() {
  static std::vector<Weak<DropArea>> areas;
  return areas;
}

}  // namespace

PELLUNA_COMPONENT(DropArea);

void DropArea::Reach(bool on) {
  std::erase_if(Areas(), [](const Weak<DropArea>& area) { return !area; });
  for (const Weak<DropArea>& area : Areas()) {
    if (const auto collider = area->GetComponent<Collider>()) collider->SetEnabled(on);
  }
}

Weak<SceneObject> DropArea::OwnerOf(const Weak<SceneObject>& object) {
  if (!object || !object->GetComponent<DropArea>()) return nullptr;
  const auto collider = object->GetComponent<Collider>();
  const auto body = collider ? collider->Body() : nullptr;
  // An area on the body's own object has no other object to pass the drop to, so it yields none.
  if (!body || body->Object() == object) return nullptr;
  return body->Object();
}

void DropArea::OnEnable() {
  if (const auto collider = GetComponent<Collider>()) collider->SetEnabled(false);
  Areas().push_back(this);
}

void DropArea::OnDisable() {
  std::erase_if(Areas(), [this](const Weak<DropArea>& area) { return !area || area.Get() == this; });
}

}  // namespace pelluna
