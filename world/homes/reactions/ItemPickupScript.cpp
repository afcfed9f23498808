/*
 * Turns a touch by an object tagged "Player" into a short pickup animation. It first takes the
 * item out of the physics, then runs one sequence of seven steps, about 0.7 seconds at the default
 * speed. The object itself remains afterwards, at a hundredth of its size.
 */
#include "world/homes/reactions/ItemPickupScript.h"

#include "core/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"

namespace pelluna {

PELLUNA_COMPONENT(ItemPickupScript);

void ItemPickupScript::Describe(Type<ItemPickupScript>& type) {
  using Self = ItemPickupScript;
  type.Field("pickingEnabled", &Self::pickingEnabled).Field("speed", &Self::speed);
  type.Operation("EnablePicking", &Self::EnablePicking);
}

void ItemPickupScript::OnTriggerEnter(const Weak<Collider>& other) {
  if (!pickingEnabled || !other->Object()->HasTag("Player")) return;
  if (const auto body = GetComponent<RigidBody>()) {
    body->SetUseGravity(false);
    // Otherwise the body would go on moving the object against the tween.
    body->SetKinematic(true);
  }
  // With the collider off, a second touch cannot start the animation again.
  GetComponent<Collider>()->SetEnabled(false);
  const float ground = Object()->Position().y;
  // Taken before the first step, since every stretch is a multiple of the original size.
  const Vector3 size = Object()->WorldScale();
  const auto stretch = [&](float width, float height) {
    return Tween::Scale(Object(), {size.x * width, size.y * height, size.z * width}, speed);
  };
  const auto moveTo = [&](float height) { return Tween::MoveY(Object(), height, speed); };
  TweenSequence(this)
      .Append(stretch(1.25f, 0.1f))
      .Append(moveTo(ground))
      .Append(moveTo(Random::Shared().Range(0.85f, 1.25f)))
      .Append(stretch(0.75f, 1.5f))
      .Append(stretch(1, 1))
      .Append(moveTo(ground))
      .Append(stretch(0.01f, 0.01f));
}

}  // namespace pelluna
