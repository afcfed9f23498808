/*
 * Fills a pit with balls at random places and in random colours, and replaces those that drop out.
 * Start prepares one material for each colour before it spawns the first balls. ExitOuterBounds
 * feeds the count from ResetBalls into SpawnBalls, so the pit holds as many balls afterwards as
 * before. While a pet is mounted, a collider on the pet's parent object is resized by tween, and
 * it goes when the pet leaves or the pit is destroyed.
 */
#include "world/homes/games/BallPitController.h"

#include <utility>

#include "core/math/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Template.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "world/characters/pets/PetController.h"

namespace pelluna {

PELLUNA_COMPONENT(BallPitBall);
PELLUNA_COMPONENT(BallPitController);

void BallPitBall::SetMaterial(const Ref<Material>& material) const {
  GetComponent<MeshRenderer>()->SetSharedMaterial(material);
}

void BallPitBall::Start() { GetComponent<RigidBody>()->sleepThreshold = 0.25f; }

void BallPitController::Describe(Type<BallPitController>& type) {
  using Self = BallPitController;
  type.Field("ballContainer", &Self::ballContainer).Field("ballTemplate", &Self::ballTemplate);
  type.Field("numberOfBalls", &Self::numberOfBalls).Field("width", &Self::width);
  type.Field("depth", &Self::depth).Field("wallThickness", &Self::wallThickness);
  type.Field("floorHeight", &Self::floorHeight).Field("colors", &Self::colors);
  type.Operation("ExitOuterBounds", &Self::ExitOuterBounds).Operation("OnMounted", &Self::OnMounted);
  type.Operation("OnUnMounted", &Self::OnUnMounted);
}

void BallPitController::Start() {
  for (const Color color : colors) {
    // Tinting a clone leaves the template's own material as it was. Balls of one colour then share
    // one clone instead of each holding its own.
    materials.push_back(ballTemplate->GetComponent<MeshRenderer>()->SharedMaterial()->Clone());
    materials.back()->SetColor(color);
  }
  SpawnBalls(numberOfBalls);
}

Vector3 BallPitController::GetPosition() const {
  const auto within = [this](float size) {
    // The range is centred on the container's origin and stops short of the walls: a width of 2
    // and a wall of 0.17 give -0.83 to 0.83.
    return Random::Shared().Range(wallThickness - size / 2, size / 2 - wallThickness);
  };
  return {within(width), floorHeight, within(depth)};
}

void BallPitController::SpawnBall() {
  const auto ball = Instantiate(ballTemplate, ballContainer);
  ball->SetLocalPosition(GetPosition());
  // A pit on show in a panel, as in a store, is drawn only on the interface's layer; in the world the balls keep their
  // own, which lets taps through to the pit.
  if (ballContainer->GetLayer() == Layer::kUI) ball->SetLayerWithChildren(Layer::kUI);
  if (!materials.empty()) ball->GetComponent<BallPitBall>()->SetMaterial(Random::Shared().Pick(materials));
}

void BallPitController::SpawnBalls(int createNumberBalls) {
  for (int count = 0; count < createNumberBalls; ++count) SpawnBall();
}

int BallPitController::ResetBalls() {
  int removed = 0;
  for (const auto& ball : ballContainer->Children()) {
    // A ball exactly at floorHeight stays, as that is where new ones are put. One already marked
    // for destruction is not counted again, or a second call soon after would replace it twice.
    if (ball->LocalPosition().y >= floorHeight || ball->IsMarkedForDestruction()) continue;
    Destroy(ball);
    ++removed;
  }
  return removed;
}

void BallPitController::OnMounted(Weak<PetController> pet) {
  // Drops the collider of an earlier mount, which would be left behind once cCollider is
  // overwritten.
  OnUnMounted();
  const auto bouncy = New<PhysicsMaterial>();
  bouncy->bounciness = 0.5f;
  cCollider = pet->Object()->Parent()->AddComponent<CapsuleCollider>();
  cCollider->SetMaterial(bouncy);
  TweenSequence(this)
      .Append(Tween::Value(this, 0, 0.4f, 0.1f, &BallPitController::OnValueUpdated).SetEase(Ease::OutBounce))
      .Append(Tween::Value(this, 0, 0.1f, 0.1f, &BallPitController::OnValueUpdated));
}

void BallPitController::OnUnMounted() {
  // The field is emptied as the collider is destroyed, so a repeated call, from OnMounted or
  // OnDestroy, does nothing.
  if (cCollider) Destroy(std::exchange(cCollider, nullptr));
}

void BallPitController::OnValueUpdated(float radius) {
  // The tween may still be running when the pet has left and its collider is gone.
  if (cCollider) cCollider->SetRadius(radius);
}

}  // namespace pelluna
