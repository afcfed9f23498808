#pragma once

#include <optional>

#include "client/shell/widgets/DisplayAvatarIn3DContext.h"
#include "core/async/Promise.h"

namespace pelluna {

class Camera;
class MusicController;
class MyPetsController;
class RenderTarget;

/// A small stage on which a pet is shown: the player turns the pet by dragging, and another pet comes on while the
/// stage drops away and springs back up.
class PodiumController : public DisplayAvatarIn3DContext {
 public:
  static constexpr const char* kDropSound = "UI/Sounds/showcase_pet_bounces_off";
  static constexpr const char* kRiseSound = "UI/Sounds/showcase_pet_bounces_on";

  static void Describe(Type<PodiumController>& type);

  /// True shows the podium through its render camera, for a panel; false through its virtual camera, in the world.
  void Init(bool useRenderTexture);
  Ref<RenderTarget> GetRenderTexture() const;
  void AddPetToPodium(const Weak<SceneObject>& pet, float scaling = 1);
  /// Drops the stage, swaps the waiting pet in and raises it again; resolves when it is back up.
  Promise<> ShowNewPet(bool usePreviousRotation);
  Ref<PlxPlayerAvatar> GetAvatarData() const;
  Promise<> GrowPodiumPet();
  void PodiumPetStateChange();
  void PodiumPetGrowthAnimationEnd(Ref<PlxPlayerAvatar> pet);
  void DisplayAvatar(const Ref<PlxPlayerAvatar>& playerAvatar) override;

  const Weak<MyPetsController>& ControllerRef() const { return controllerRef; }
  void SetControllerRef(const Weak<MyPetsController>& value) { controllerRef = value; }
  const Weak<SceneObject>& ThePet() const { return thePet; }
  const Weak<SceneObject>& TempPet() const { return tempPet; }
  const Weak<SceneObject>& ThingToAnimate() const { return thingToAnimate; }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnDropped(bool usePreviousRotation, Deferred<> done);

  Weak<SceneObject> thingToAnimate;
  Weak<Camera> renderCamera;
  Weak<SceneObject> virtualCamera;
  Weak<MyPetsController> controllerRef;
  Weak<SceneObject> tempPet;
  Weak<SceneObject> thePet;
  Weak<SceneObject> rotatedPet;
  std::optional<Quaternion> previousRotation;
  float distanceToMove = 3.8f;
  float originalY = 0;
  Vector3 hiddenOffset{0, 100, 0};
  Weak<MusicController> soundController;
};

}  // namespace pelluna
