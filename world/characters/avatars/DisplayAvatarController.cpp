/*
 * Puts a pet's model together for the interface and strips what it would need to move about.
 * SetAvatarData stores the record and its id, then CreateDisplayAvatar builds from them, so a
 * direct call of the latter needs PlayerAvatar set beforehand. Clothes and animations load side by
 * side, and the result waits for the animations alone. A clothing preview runs as its own routine
 * and asks frame by frame whether outfitController is there.
 */
#include "world/characters/avatars/DisplayAvatarController.h"

#include "client/shell/pets/IPetBehaviour.h"
#include "core/diagnostics/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layer.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/characters/outfits/OutfitController.h"

namespace pelluna {

PELLUNA_COMPONENT(DisplayAvatarController);

Promise<Weak<SceneObject>> DisplayAvatarController::SetAvatarData(Ref<PlxPlayerAvatar> data, int avatarRotation) {
  PlayerAvatar = data;
  SetId(data->oid);
  return CreateDisplayAvatar(avatarRotation);
}

Promise<Weak<SceneObject>> DisplayAvatarController::CreateDisplayAvatar(int initialRotation) {
  const auto building = InstantiateAvatar(PlayerAvatar->state, true);
  if (!co_await building.Succeeds()) {
    Log::Error("Cannot load avatar:{}", PlayerAvatar->name);
    throw Rejected("No model");
  }
  const Weak<SceneObject> model = building.Value();
  // A build can succeed and still yield no model, which the caller gets as none instead of an
  // error.
  if (!model) co_return nullptr;
  if (const auto agent = model->GetComponent<NavAgent>()) agent->SetEnabled(false);
  if (const auto body = model->GetComponent<RigidBody>()) Destroy(body);
  model->SetLocalPosition(Vector3::Zero());
  model->SetLocalScale(Vector3::One());
  model->SetLocalRotation(model->LocalRotation() * Quaternion::Euler(0, static_cast<float>(initialRotation), 0));
  model->SetLayerWithChildren(Layer::kUI);

  DressAvatar().Finally(this, [this, model] {
    // By the time the dressing ends the model may be destroyed or replaced, and the outfit would
    // then go to another one.
    if (model && model == avatar) LoadAvatarOutfit();
  });
  const auto animating = LoadAvatarAnimations("Ortho");
  if (!co_await animating.Succeeds()) {
    Log::Error("Cannot load Avatar Animation");
    co_return nullptr;
  }
  if (controller) {
    controller->SetMood(PlxPlayerAvatar::Mood::Happy);
    controller->SetAnimationState(AnimationState::Idle);
  }
  co_return model;
}

void DisplayAvatarController::PreviewClothingItem(const Ref<PlxItem>& outfitItem) {
  StartRoutine(PreviewWhenDressed(outfitItem));
}

Routine DisplayAvatarController::PreviewWhenDressed(Ref<PlxItem> outfitItem) {
  while (!outfitController) co_await NextFrame();
  outfitController->PreviewClothingItem(outfitItem);
}

}  // namespace pelluna
