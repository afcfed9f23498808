/*
 * Hands a press or release that reaches its object on to handlers behind it, as the same event
 * object. The candidates come from a physics ray when this object itself was hit, and otherwise
 * from the event's hovered list. A flag shared by all instances lets one relay work at a time, and
 * an event that arrives used is not relayed.
 */
#include "world/homes/clicks/ClickThrough.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace pelluna {
namespace {

constexpr float kReach = 200;

/// The relay at work. Those behind it stay quiet, or two of them would hand one event back and forth for ever.
bool relaying = false;

// Clears the flag on every way out of a handler, the early return in OnPointerUp included.
struct Relay {
  Relay() { relaying = true; }
  ~Relay() { relaying = false; }
};

}  // namespace

PELLUNA_COMPONENT(ClickThrough);

template <class Handler>
std::vector<Weak<SceneObject>> ClickThrough::RaycastAllPointers(Vector2 screenPosition) {
  std::vector<Weak<SceneObject>> objects;
  for (const RayHit& hit : Physics::RaycastAll(Camera::Main()->ScreenPointToRay(screenPosition), kReach)) {
    const Weak<SceneObject> object = hit.collider->Object();
    // An object with several colliders can be hit several times but is listed once.
    if (object->GetComponent<Handler>() && std::count(objects.begin(), objects.end(), object) == 0)
      objects.push_back(object);
  }
  return objects;
}

template <class Handler>
std::vector<Weak<SceneObject>> ClickThrough::ObjectsBehind(PointerEvent& event) const {
  // The hovered list is not filtered by handler, so the callers look for one themselves.
  auto objects = event.hit.object == Object() ? RaycastAllPointers<Handler>(event.position) : event.hovered;
  std::erase(objects, Object());
  return objects;
}

void ClickThrough::OnPointerDown(const Ref<PointerEvent>& event) {
  if (event->used || relaying) return;
  const Relay relay;
  for (const Weak<SceneObject>& object : ObjectsBehind<PointerDownHandler>(*event)) {
    // A handler called earlier in the loop may have destroyed this object.
    if (!object) continue;
    for (const Weak<PointerDownHandler>& handler : object->GetComponents<PointerDownHandler>()) {
      handler->OnPointerDown(event);
      if (event->used) break;
    }
  }
}

void ClickThrough::OnPointerUp(const Ref<PointerEvent>& event) {
  if (event->used || relaying) return;
  const Relay relay;
  for (const Weak<SceneObject>& object : ObjectsBehind<PointerUpHandler>(*event)) {
    if (const auto handler = object ? object->GetComponent<PointerUpHandler>() : nullptr) handler->OnPointerUp(event);
    if (event->used) return;
  }
}

}  // namespace pelluna
