/*
 * Moves a paddle with the pointer and makes the puck bounce. A press stores the paddle's screen
 * depth and its offset from the pointer, which the drags after it use, so the press has to come
 * first. Contacts with objects not named "puck" are ignored.
 */
#include "client/shell/effects/PuckToy.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace pelluna {
namespace {

Weak<RigidBody> PuckOf(const Contact& contact) {
  return contact.object->Name() == "puck" ? contact.object->GetComponent<RigidBody>() : nullptr;
}

}  // namespace

PELLUNA_COMPONENT(PlayerPaddle);
PELLUNA_COMPONENT(Walls);

Vector3 PlayerPaddle::PointUnder(const Ref<PointerEvent>& event) const {
  // The screen height is fixed at 0, so moving the pointer up or down does not move the paddle.
  return Camera::Main()->ScreenToWorldPoint({event->position.x, 0, screenPoint.z});
}

void PlayerPaddle::OnPointerDown(const Ref<PointerEvent>& event) {
  screenPoint = Camera::Main()->WorldToScreenPoint(Object()->Position());
  // Keeps the paddle from jumping to the pointer. PointUnder reads the depth in screenPoint, so
  // that is set first.
  offset = Object()->Position() - PointUnder(event);
}

void PlayerPaddle::OnDrag(const Ref<PointerEvent>& event) { Object()->SetPosition(PointUnder(event) + offset); }

void PlayerPaddle::OnContactEnter(const Contact& contact) {
  // The push runs from the paddle's position towards the first contact point, and is stronger the
  // further apart they are.
  if (const auto puck = PuckOf(contact))
    puck->AddForce((contact.points.front().point - Object()->Position()) * force, ForceKind::Impulse);
}

void Walls::OnContactEnter(const Contact& contact) {
  const auto puck = PuckOf(contact);
  if (!puck) return;
  // The velocity from before they met: by now the wall has stopped the puck.
  const Vector3 velocity = contact.relativeVelocity;
  const Vector3 normal = isRightLeft ? Vector3::Right() : Vector3::Forward();
  // Turns round the part along the normal and keeps the rest: with the normal (1, 0, 0), a
  // velocity of (3, 0, 2) becomes (-3, 0, 2).
  puck->SetVelocity(velocity - normal * (2 * Vector3::Dot(velocity, normal)));
}

}  // namespace pelluna
