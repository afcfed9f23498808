/*
 * Runs the small scene in which a pet is posed and photographed. DisplayAvatar loads a pet and,
 * when its outfit has loaded, SetUpBustView hangs a tracking point on its eyes. While the bust
 * view is on, Update shifts the pet each frame so that this point stays level with the focus
 * point. The remaining setters change the background, the overlay or the pose, and do nothing when
 * the part or pet they need is absent.
 */
#include "world/pets/pictures/PhotoBoothCameraController.h"

#include "client/session/SessionManager.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/characters/avatars/DisplayAvatarController.h"

namespace pelluna {
namespace {

constexpr int kBackgroundQueue = 1800;
constexpr float kAccentDelay = 0.25f;
constexpr Vector3 kTrackingOffset{0, 0, -0.1f};
constexpr const char* kEyeBone = "CTRL_EyeParent";
constexpr const char* kRig = "CTRL_MASTER";
constexpr const char* kRigEyes = "Body/Head/Eyes";

void SetShown(const Weak<Component>& part, bool shown) {
  if (part) part->Object()->SetActive(shown);
}

}  // namespace

PELLUNA_COMPONENT(PhotoBoothCameraController);

void PhotoBoothCameraController::Describe(Type<PhotoBoothCameraController>& type) {
  type.Field("photoCanvas", &Self::photoCanvas)
      .Field("photoCam", &Self::photoCam)
      .Field("bg", &Self::bg)
      .Field("frameUIImg", &Self::frameUIImg)
      .Field("rarityIconUIImg", &Self::rarityIconUIImg)
      .Field("petNameTextGUI", &Self::petNameTextGUI)
      .Field("petFaceFocusPos", &Self::petFaceFocusPos);
}

// Sets a larger scale for younger pets, from 10 for adults to 16 for babies. The one background
// material is also made here and reused by SetBackground, so this must run before a background
// finishes loading.
void PhotoBoothCameraController::OnCreate() {
  adultScale = {10, 10, 10};
  kidScale = {12, 12, 12};
  babyScale = {16, 16, 16};
  if (photoCam) {
    photoCam->clear = CameraClear::Color;
    // Takes the main camera's colour for the areas that nothing is drawn on.
    if (const auto main = Camera::Main()) photoCam->backgroundColor = main->backgroundColor;
  }
  bgMaterial = New<Material>("Pelluna/Pelluna_Cutout");
}

Weak<IPetBehaviour> PhotoBoothCameraController::Pet() const {
  return displayAvatarController ? displayAvatarController->GetPetController() : nullptr;
}

// Undoes any turn left from the previous pet before the new one is shown. The handlers are removed
// before they are added, since showing several pets through the same controller would otherwise
// run the bust setup once for each.
void PhotoBoothCameraController::DisplayAvatar(const Ref<PlxPlayerAvatar>& playerAvatar) {
  currentPet = playerAvatar;
  if (petPosition) petPosition->SetLocalRotation(Quaternion::Identity());
  DisplayAvatarIn3DContext::DisplayAvatar(playerAvatar);
  if (!displayAvatarController) return;
  displayAvatarController->OnAvatarOutfitLoadedEvent.RemoveAll(this);
  displayAvatarController->OnAvatarOutfitLoadedEvent.Add(this, &Self::RenderingSetting);
  displayAvatarController->OnAvatarOutfitLoadedEvent.Add(this, &Self::SetUpBustView);
}

// Skinned meshes are animated whether or not a camera sees them, so a pet drawn only by the studio moves too.
void PhotoBoothCameraController::RenderingSetting() {}

void PhotoBoothCameraController::SetFrame(const Ref<PlxItem>& item) {
  if (frameUIImg && item) DownloadManager::LoadDefaultRawImage(item, frameUIImg, false);
}

void PhotoBoothCameraController::SetBackground(const Ref<PlxItem>& item) {
  const auto asset = item ? DownloadManager::FirstAsset(item, AssetKinds::kBundledPicture) : nullptr;
  // An item without a bundled picture leaves the present background in place.
  if (!asset) return;
  DownloadManager::LoadTexture(asset).Done(this, [this](const Ref<Texture>& texture) {
    bgMaterial->SetTexture(texture);
    bgMaterial->SetQueue(kBackgroundQueue);
    if (bg) bg->SetMaterial(bgMaterial);
  });
}

// The path is read only when showing, so a caller that hides the icon may pass an empty one.
void PhotoBoothCameraController::SetIcon(const String& path, bool isShowing) {
  SetShown(rarityIconUIImg, isShowing);
  if (isShowing && rarityIconUIImg) rarityIconUIImg->SetTexture(Resources::Load<Texture>(path.View()));
}

void PhotoBoothCameraController::SetName(const String&, bool isShowing) {
  // The name is written on a bar of its own: the bar goes with it, rather than stay on the photo empty.
  const auto bar = petNameTextGUI ? petNameTextGUI->Object()->Parent() : nullptr;
  // A label placed directly on the canvas has the canvas as its parent, and hiding that would take
  // the whole overlay with it, so the canvas is left alone.
  if (bar && photoCanvas && bar != photoCanvas->Object()) bar->SetActive(isShowing);
  SetShown(petNameTextGUI, isShowing);
  if (isShowing && petNameTextGUI && GetSession()) petNameTextGUI->SetText(GetSession()->GetWorldName());
}

void PhotoBoothCameraController::SetRotation(float rotation) {
  if (petPosition) petPosition->SetLocalRotation(Quaternion::Euler(0, rotation, 0));
}

// Names other than the three listed give the neutral mood.
void PhotoBoothCameraController::SetMood(const String& mood) {
  using Mood = PlxPlayerAvatar::Mood;
  const auto pet = Pet();
  if (!pet) return;
  pet->SetMood(mood == "happy"    ? Mood::Happy
               : mood == "grumpy" ? Mood::Grumpy
               : mood == "sad"    ? Mood::Sad
                                  : Mood::Neutral);
}

// "sit" holds the seated pose and unknown names give idle. "wave" and "excited" seat the pet first
// and play their accent after a short delay.
void PhotoBoothCameraController::SetStance(const String& stance) {
  const auto pet = Pet();
  if (!pet) return;
  if (stance == "sit") return pet->SetAnimationState(AnimationState::Sit);
  if (stance != "wave" && stance != "excited") return pet->SetAnimationState(AnimationState::Idle);
  pet->RestoreIdleAnimation();
  pet->SetAnimationState(AnimationState::Sit);
  // Stops an accent still waiting, so two quick clicks on wave and excited play only the second.
  StopRoutine("DelayedAnimation");
  StartRoutine("DelayedAnimation",
               DelayedAnimation(stance == "wave" ? AnimationAccent::Wave : AnimationAccent::Excited));
}

Routine PhotoBoothCameraController::DelayedAnimation(AnimationAccent animation) {
  co_await Seconds(kAccentDelay);
  // The pet is looked up again after the wait, because it can be replaced or gone by then.
  if (const auto pet = Pet()) pet->PlayAnimationAccent(animation);
}

// Runs for each loaded outfit, so the tracking point of the previous one is destroyed first. The
// eyes are sought by bone name, then by a fixed path under the rig.
void PhotoBoothCameraController::SetUpBustView() {
  Destroy(headTrackingTrans);
  headTrackingTrans = nullptr;
  // Our pets carry their eye point on the head, where glasses go, under a name of its own.
  Weak<SceneObject> eyes = petPosition ? petPosition->FindDescendant(kEyeBone) : nullptr;
  if (const auto rig = !eyes && petPosition ? petPosition->FindDescendant(kRig) : nullptr)
    eyes = rig->FindChild(kRigEyes);
  // A point that the pet does not carry stays where it is while the pet is moved after it, so that each frame would
  // move the pet as far again, off the photo: without eyes the pet keeps its place.
  if (!eyes) return ToggleBustView(isBustView);
  // As a child of the eyes the point follows the head through every animation.
  headTrackingTrans = SceneObject::Create("HeadTracking", eyes);
  headTrackingTrans->SetLocalPosition(kTrackingOffset);
  headTrackingTrans->SetLocalRotation(Quaternion::Identity());
  ToggleBustView(isBustView);
}

void PhotoBoothCameraController::ToggleBustView(bool bustView) {
  isBustView = bustView;
  // The bust view has moved the pet to hold its face in place, so the full view puts it back at
  // its origin.
  if (!bustView && displayAvatar) displayAvatar->SetLocalPosition(Vector3::Zero());
  // A smaller size takes in less of the scene: at 3 instead of 5 the pet looks about 1.67 times as
  // large.
  if (photoCam) photoCam->orthographicSize = bustView ? kBustSize : kFullBodySize;
}

void PhotoBoothCameraController::Update() {
  if (headTrackingTrans && isBustView) ShiftToTargetHeadPos();
}

// Measures how far the eyes are from the focus point and moves the pet back by that much. With
// unit scales, eyes 0.4 too high give an offset of 0.4 and lower the pet by 0.4, so the next frame
// measures zero. The sideways position is kept.
void PhotoBoothCameraController::ShiftToTargetHeadPos() {
  if (!petFaceFocusPos || !displayAvatar || !petPosition) return;
  // Turned with the pet, so that the offset is measured along the pet's own axes and stays right
  // when the slider rotates it.
  petFaceFocusPos->SetRotation(petPosition->Rotation());
  const Vector3 offset = petFaceFocusPos->InverseTransformPoint(headTrackingTrans->Position());
  const Vector3 at = displayAvatar->LocalPosition();
  displayAvatar->SetLocalPosition({at.x, at.y - offset.y, at.z - offset.z});
}

}  // namespace pelluna
