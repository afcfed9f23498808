/*
 * Shows a pet on a stage that drops, changes its pet out of sight and rises again. Init chooses
 * the camera, AddPetToPodium parks the next pet in tempPet, and ShowNewPet runs the two tweens
 * with OnDropped between them, where tempPet becomes thePet. Growth and state events are passed on
 * to the controller in controllerRef, if one is set.
 */
#include "world/pets/mypets/PodiumController.h"

#include <algorithm>
#include <cmath>

#include "client/shell/followers/MouseDragToRotate.h"
#include "client/shell/nodes/SingletonRegistry.h"
#include "client/shell/sound/MusicController.h"
#include "client/shell/utilities/GameObjectUtility.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/tween/Tween.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "world/characters/pets/PetController.h"
#include "world/pets/mypets/MyPetsAvatarController.h"
#include "world/pets/mypets/MyPetsController.h"

namespace pelluna {
namespace {

/// The eye height to which panels scale their pets.
constexpr float kEyeHeight = 0.256f;
constexpr int kRenderSize = 512;

}  // namespace

PELLUNA_COMPONENT(PodiumController);

void PodiumController::Describe(Type<PodiumController>& type) {
  using Self = PodiumController;
  type.Field("thingToAnimate", &Self::thingToAnimate)
      .Field("renderCamera", &Self::renderCamera)
      .Field("virtualCamera", &Self::virtualCamera)
      .Field("distanceToMove", &Self::distanceToMove)
      .Field("hiddenOffset", &Self::hiddenOffset);
  type.Operation("PodiumPetStateChange", &Self::PodiumPetStateChange);
  type.Operation("PodiumPetGrowthAnimationEnd", &Self::PodiumPetGrowthAnimationEnd);
}

// Both cameras stay off until Init or DisplayAvatar turns one on.
void PodiumController::OnCreate() {
  soundController = SingletonRegistry::Lookup<MusicController>();
  if (renderCamera) renderCamera->Object()->SetActive(false);
  if (virtualCamera) virtualCamera->SetActive(false);
}

void PodiumController::Init(bool useRenderTexture) {
  if (useRenderTexture) {
    if (!renderCamera) return;
    // A panel shows the stage through a picture of its own.
    if (!renderCamera->target) renderCamera->target = New<RenderTarget>(kRenderSize, kRenderSize, true);
    renderCamera->Object()->SetActive(true);
  } else if (virtualCamera) {
    virtualCamera->SetActive(true);
  }
}

Ref<RenderTarget> PodiumController::GetRenderTexture() const { return renderCamera ? renderCamera->target : nullptr; }

void PodiumController::AddPetToPodium(const Weak<SceneObject>& pet, float scaling) {
  // Taken now because OnDropped destroys the old pet before it turns the new one.
  previousRotation = rotatedPet ? std::optional(rotatedPet->Rotation()) : std::nullopt;
  tempPet = pet;
  // A scaling of 1 leaves the pet's own scale untouched and skips the fitting to eye height.
  if (scaling != 1) {
    if (const auto eyes = GameObjectUtility::FindChild(pet, "CTRL_EyeParent")) {
      // The scale is reset first so that the eye height is measured on the unscaled pet.
      pet->SetLocalScale(Vector3::One());
      const float height = std::abs(eyes->Position().y - pet->Position().y);
      // Large pets shrink and small ones are not enlarged: eyes at 0.512 give a factor of 0.5,
      // eyes at 0.128 would give 2 but are held to 1. A height of zero also gives 1, which avoids
      // the division.
      const float factor = height == 0 ? 1 : std::min(1.0f, kEyeHeight / height);
      pet->SetLocalScale(Vector3::One() * (scaling * factor));
    } else {
      pet->SetLocalScale(Vector3::One() * scaling);
    }
  }
  pet->SetParent(petPosition, Keep::World);
  // The pet waits at this offset, 100 units up by default, until OnDropped moves it to the stage's
  // centre.
  pet->SetLocalPosition(hiddenOffset);
  pet->SetLocalEulerAngles({0, static_cast<float>(rotationAngle), 0});
}

// Call AddPetToPodium first: with no pet waiting, the stage comes back empty. The stage must be at
// rest, because its present height is what it later returns to. The two moves take one second
// each, so the promise resolves after about two.
Promise<> PodiumController::ShowNewPet(bool usePreviousRotation) {
  Deferred<> done;
  originalY = thingToAnimate->Position().y;
  if (soundController) soundController->PlayOneShotSound(kDropSound, MixerChannel::SFX_MIXER);
  Tween::MoveY(thingToAnimate, originalY - distanceToMove, 1)
      .SetEase(Ease::InBack)
      .OnComplete(this, [this, usePreviousRotation, done] { OnDropped(usePreviousRotation, done); });
  return done.GetPromise();
}

void PodiumController::OnDropped(bool usePreviousRotation, Deferred<> done) {
  Destroy(thePet);
  // Clears tempPet in the same step, so the pet now on stage is not also taken for a waiting one.
  thePet = std::exchange(tempPet, nullptr);
  if (thePet) {
    thePet->SetLocalPosition(Vector3::Zero());
    // Dragging turns the first child where there is one, which leaves the root's own rotation
    // alone.
    rotatedPet = thePet->ChildCount() > 0 ? thePet->Child(0) : thePet;
    // The walking behaviour is switched off so that it does not move the pet about on the stage.
    if (const auto walker = rotatedPet->FindInChildren<PetController>(Inactive::Include)) walker->SetEnabled(false);
    rotatedPet->GetOrAddComponent<MouseDragToRotate>();
    rotatedPet->SetLocalEulerAngles({0, static_cast<float>(rotationAngle), 0});
    // Replaces the default angle just set, so the new pet faces the way the old one was left. It
    // has no effect if no pet stood here when AddPetToPodium ran.
    if (usePreviousRotation && previousRotation) rotatedPet->SetRotation(*previousRotation);
  }
  if (soundController) soundController->PlayOneShotSound(kRiseSound, MixerChannel::SFX_MIXER);
  Tween::MoveY(thingToAnimate, originalY, 1).SetEase(Ease::OutBack).OnComplete(this, [this, done] {
    // Code waiting on the promise is resolved before the controller is told.
    done.Resolve();
    if (controllerRef) controllerRef->TweenComplete();
  });
}

Ref<PlxPlayerAvatar> PodiumController::GetAvatarData() const {
  const auto pet = thePet ? thePet->GetComponent<MyPetsAvatarController>() : nullptr;
  return pet ? pet->PlayerAvatar : nullptr;
}

Promise<> PodiumController::GrowPodiumPet() {
  const auto pet = thePet ? thePet->GetComponent<MyPetsAvatarController>() : nullptr;
  if (!pet) return Promise<>::Rejected("No pet on the podium");
  return pet->GrowAvatar();
}

void PodiumController::PodiumPetStateChange() {
  if (controllerRef) controllerRef->PodiumPetStateChange();
}

void PodiumController::PodiumPetGrowthAnimationEnd(Ref<PlxPlayerAvatar> pet) {
  if (controllerRef) controllerRef->PodiumPetGrowthAnimationEnd(pet);
}

void PodiumController::DisplayAvatar(const Ref<PlxPlayerAvatar>& playerAvatar) {
  DisplayAvatarIn3DContext::DisplayAvatar(playerAvatar);
  // This path does not go through Init, so it has to turn on the world camera itself.
  if (virtualCamera) virtualCamera->SetActive(true);
}

void PodiumController::OnDestroy() {
  rotatedPet = nullptr;
  thePet = nullptr;
  tempPet = nullptr;
}

}  // namespace pelluna
