#pragma once

#include "client/shell/pets/PetAnimations.h"
#include "client/shell/widgets/DisplayAvatarIn3DContext.h"
#include "engine/scene/Routine.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"

namespace pelluna {

class Camera;
class IPetBehaviour;
class Canvas;
class Label;
class Material;
class PlxItem;
class RawPicture;
class Renderer;

/// The photo booth's studio: an orthographic camera that draws the chosen pet in front of a background, under a
/// frame, with its owner's name, its rarity and the stickers on the photo's canvas.
class PhotoBoothCameraController : public DisplayAvatarIn3DContext {
 public:
  using Self = PhotoBoothCameraController;
  static constexpr float kBustSize = 3;
  static constexpr float kFullBodySize = 5;

  static void Describe(Type<PhotoBoothCameraController>& type);

  void DisplayAvatar(const Ref<PlxPlayerAvatar>& playerAvatar) override;
  void SetPet(const Ref<PlxPlayerAvatar>& petToDisplay) { DisplayAvatar(petToDisplay); }
  const Weak<Camera>& GetCamera() const { return photoCam; }
  const Weak<Canvas>& PhotoCanvas() const { return photoCanvas; }
  const Ref<PlxPlayerAvatar>& CurrentPet() const { return currentPet; }
  bool IsBustView() const { return isBustView; }

  void SetFrame(const Ref<PlxItem>& item);
  void SetBackground(const Ref<PlxItem>& item);
  void SetIcon(const String& path, bool isShowing);
  /// The label shows the player's world name, whichever name is given.
  void SetName(const String& name, bool isShowing);
  void SetRotation(float rotation);
  void SetMood(const String& mood);
  void SetStance(const String& stance);
  void ToggleBustView(bool bustView);

  void OnCreate() override;
  void Update() override;

 private:
  Weak<IPetBehaviour> Pet() const;
  void SetUpBustView();
  void RenderingSetting();
  void ShiftToTargetHeadPos();
  Routine DelayedAnimation(AnimationAccent animation);

  Weak<Canvas> photoCanvas;
  Weak<Camera> photoCam;
  Weak<Renderer> bg;
  Weak<RawPicture> frameUIImg;
  Weak<RawPicture> rarityIconUIImg;
  Weak<Label> petNameTextGUI;
  Ref<Material> bgMaterial;
  Ref<PlxPlayerAvatar> currentPet;
  bool isBustView = false;
  Weak<SceneObject> petFaceFocusPos;
  Weak<SceneObject> headTrackingTrans;
};

}  // namespace pelluna
