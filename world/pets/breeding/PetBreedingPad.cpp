#include "world/pets/breeding/PetBreedingPad.h"

#include "core/diagnostics/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layer.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "world/characters/avatars/HeadLookController.h"
#include "world/characters/pets/PetBaseController.h"
#include "world/homes/clicks/ObjectClicked.h"
#include "world/pets/breeding/BreedingUiController.h"

namespace pelluna {

PELLUNA_COMPONENT(PetBreedingPad);

void PetBreedingPad::Describe(Type<PetBreedingPad>& type) {
  type.Operation("ObjectClicked", &PetBreedingPad::ObjectClicked);
}

Promise<> PetBreedingPad::ShowAvatar(Ref<PlxPlayerAvatar> pet) {
  PlayerAvatar = pet;
  SetId(pet->oid);
  const Weak<SceneObject> model = co_await InstantiateAvatar(pet->state, true);
  // A pad taken away while its model came, as when the screen is left at once, has nothing to tell; whoever waits
  // must still not go on to pose a pet on it.
  if (!Object()) throw Rejected("The pad is gone");
  if (!model || PlayerAvatar != pet) {
    Log::Error("Cannot load avatar:{}", pet->name);
    throw Rejected("No model for the pad");  // The pad stays empty, and nobody is told that a pet stands on it.
  }
  Pose(pet);
}

void PetBreedingPad::Start() {}

void PetBreedingPad::Pose(Ref<PlxPlayerAvatar> pet) {
  const Weak<SceneObject> model = avatar;
  if (const auto agent = model->GetComponent<NavAgent>()) agent->SetEnabled(false);
  if (const auto pose = controller.As<PetBaseController>()) pose->disableAI = true;
  if (const auto body = model->GetComponent<RigidBody>()) Destroy(body);
  if (pet->state != PlxAvatar::STATE_BABY && !model->GetComponent<pelluna::ObjectClicked>())
    model->AddComponent<pelluna::ObjectClicked>();
  model->SetLocalPosition(Vector3::Zero());
  model->SetLocalRotation(Quaternion::Identity());
  // The screen's camera sees the interface layer, and not the pets that walk about the world.
  model->SetLayerWithChildren(Layer::kUI);

  if (const auto look = model->GetComponent<HeadLookController>()) {
    const Weak<SceneObject> target = SceneObject::Create("headTarget", look->Object());
    target->SetPosition(look->Object()->Position() + look->Object()->Forward() * 0.75f);
    target->SetRotation(Quaternion::Identity());
    look->target = target->Position();
    look->targetObject = target;
    look->effect = 1;
    look->useTargetObj = true;
  }

  LoadAvatarAnimations("Ortho").Done(this, [this, pet](bool loaded) {
    if (!loaded || PlayerAvatar != pet || !controller) return;
    if (pet->avatar) controller->SetAvatarParams(pet->avatar->param);
    controller->SetMood(PlxPlayerAvatar::Mood::Happy);
    controller->SetAnimationState(pet->state == PlxAvatar::STATE_ADULT ? AnimationState::Sit : AnimationState::Idle);
  });
}

void PetBreedingPad::ObjectClicked() {
  if (const auto screen = BreedingUiController::Find()) screen->RemovePet(this, false);
}

}  // namespace pelluna
