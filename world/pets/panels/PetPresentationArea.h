#pragma once

#include "client/shell/pictures/ScreenShot.h"

namespace pelluna {

class IAvatarDisplay;
class MyPetsAvatarController;
class RenderTarget;
class Template;

/// The base of screens that show one of the player's pets large, chosen from a list that slides in from below.
class PetPresentationArea : public ScreenShot {
 public:
  static constexpr float kHiddenDrop = 500;

  static void Describe(Type<PetPresentationArea>& type);

  void Start() override;
  /// The pet-list button: brings the list in, or sends it away.
  void ShowPetList();
  virtual void PetClickedOnInList(Weak<MyPetsAvatarController> selectedPet);
  void OnDestroy() override;

  const Weak<MyPetsAvatarController>& SelectedPet() const { return selectedPet; }
  bool IsShowingPets() const { return isShowingPets; }

 protected:
  void MoveListTo(float y);

  Ref<Template> cameraTemplate;
  Weak<SceneObject> petListHolder;
  Ref<RenderTarget> petRenderTexture;
  IAvatarDisplay* avatarDisplayElement = nullptr;
  Weak<Component> avatarDisplayComponent;
  Weak<MyPetsAvatarController> selectedPet;
  Weak<SceneObject> cameraHolder;
  bool isShowingPets = false;
  float petListStartPosition = 0;
};

}  // namespace pelluna
