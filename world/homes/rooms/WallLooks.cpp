/*
 * Changes how pieces of a building look while the game runs, in three independent ways. Shrinking
 * is a routine that eases the height frame by frame, dissolving is decided anew in Update from
 * where the camera stands, and fading is left to a tween that writes a material property. They
 * share no state.
 */
#include "world/homes/rooms/WallLooks.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "world/homes/rooms/ExteriorWallController.h"

namespace pelluna {
namespace {

constexpr float kShrinkSpeed = 5;
constexpr float kDissolvedAlpha = 0.1f;
constexpr float kLeastFacing = 0.2f;
constexpr float kFadeSeconds = 0.42f;
constexpr std::string_view kTransparency = "_TransparencyAmt";

}  // namespace

PELLUNA_COMPONENT(ShrinkObject);
PELLUNA_COMPONENT(DissolveWall);
PELLUNA_COMPONENT(TransparencyChange);

void ShrinkObject::Describe(Type<ShrinkObject>& type) {
  type.Field("shrinkedPercentage", &ShrinkObject::shrinkedPercentage)
      .Field("collidersList", &ShrinkObject::collidersList);
  type.Operation("StartShrinking", &ShrinkObject::StartShrinking);
}

void ShrinkObject::OnDestroy() {
  for (const auto& collider : collidersList) {
    // Takes along the objects of exterior walls in the list; other colliders in it stay.
    if (collider && collider->GetComponent<ExteriorWallController>()) Destroy(collider->Object());
  }
}

void ShrinkObject::StartShrinking(bool shrunk) {
  // A routine still running towards the other height would pull against the new one in each frame.
  StopAllRoutines();
  StartRoutine(Shrink(shrunk ? savedScalingY * shrinkedPercentage : savedScalingY));
}

Routine ShrinkObject::Shrink(float target) {
  for (const auto& collider : collidersList) {
    // Colliders switch before the height moves: off as soon as lowering starts, on as soon as
    // raising starts. The exact comparison works because StartShrinking passes savedScalingY
    // itself when raising.
    if (collider) collider->SetEnabled(target == savedScalingY);
  }
  while (Object()->LocalScale().y != target) {
    Vector3 scale = Object()->LocalScale();
    scale.y = Math::Lerp(scale.y, target, kShrinkSpeed * Time::Delta());
    // Easing by a share of what is left stalls a few steps of float short of the target, about a ten-millionth of
    // the height away, and would never end; the last millionth is taken at once.
    if (Math::Approximately(scale.y, target)) scale.y = target;
    Object()->SetLocalScale(scale);
    co_await NextFrame();
  }
}

void DissolveWall::Describe(Type<DissolveWall>& type) { type.Field("threshold", &DissolveWall::threshold); }

void DissolveWall::OnCreate() {
  camera = SceneObject::FindWithTag("MainCamera");
  renderer = FindInChildren<Renderer>();
}

void DissolveWall::Update() {
  if (!camera || !renderer) return;
  const Vector3 toCamera = camera->Position() - Object()->Position();
  const Vector3 direction = toCamera.Normalized();
  // The camera must be near and on the side of positive x and negative z. With a threshold of 10,
  // an offset of (4, 3, -4) is 6.4 long and points to 0.62 and -0.62, so the wall dissolves; (1,
  // 0, -6) gives 0.16 for x, and it stays opaque.
  const bool isInTheWay = toCamera.Magnitude() < threshold && direction.x > kLeastFacing && direction.z < -kLeastFacing;
  Color color = renderer->GetColor();
  color.a = isInTheWay ? kDissolvedAlpha : 1;
  renderer->SetColor(color);
}

void TransparencyChange::Describe(Type<TransparencyChange>& type) {
  type.Operation("Show", &TransparencyChange::Show).Operation("Hide", &TransparencyChange::Hide);
}

void TransparencyChange::FadeTo(float amount) {
  Tween::Cancel(Object());
  // Starting from the present amount lets Show take over in the middle of Hide without a jump.
  const float now = GetComponent<Renderer>()->GetMaterial()->GetFloat(kTransparency);
  Tween::Value(this, now, amount, kFadeSeconds, &TransparencyChange::SetAmount);
}

void TransparencyChange::SetAmount(float amount) {
  GetComponent<Renderer>()->GetMaterial()->SetFloat(kTransparency, amount);
}

}  // namespace pelluna
