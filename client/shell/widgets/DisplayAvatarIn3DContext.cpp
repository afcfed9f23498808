/*
 * DisplayAvatar builds one holder object under petPosition and reuses it for each later pet,
 * handing the pet's data to the controller on it. When that work is done, StopWandering keeps the
 * pet from walking off.
 */
#include "client/shell/widgets/DisplayAvatarIn3DContext.h"

#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "world/characters/avatars/DisplayAvatarController.h"
#include "world/characters/pets/PetController.h"

namespace pelluna {

PELLUNA_COMPONENT(DisplayAvatarIn3DContext);

void DisplayAvatarIn3DContext::Describe(Type<DisplayAvatarIn3DContext>& type) {
  using Self = DisplayAvatarIn3DContext;
  type.Field("petPosition", &Self::petPosition).Field("rotationAngle", &Self::rotationAngle);
  type.Field("adultScale", &Self::adultScale).Field("kidScale", &Self::kidScale).Field("babyScale", &Self::babyScale);
}

void DisplayAvatarIn3DContext::DisplayAvatar(const Ref<PlxPlayerAvatar>& playerAvatar) {
  if (!displayAvatarController) {
    // The controller can be gone while its holder remains, so the old holder is removed before a
    // new one is made.
    Destroy(displayAvatar);
    displayAvatar = SceneObject::Create("displayAvatar", petPosition);
    displayAvatarController = displayAvatar->AddComponent<DisplayAvatarController>();
    displayAvatarController->SetParentController(this);
  }
  displayAvatarController->SetAvatarData(playerAvatar, rotationAngle)
      .Done(this, &DisplayAvatarIn3DContext::StopWandering);
  displayAvatar->SetLocalRotation(Quaternion::Identity());
  displayAvatar->SetLocalScale(ScaleFor(playerAvatar->state));
}

// Any stage other than kid or baby gets the adult scale.
Vector3 DisplayAvatarIn3DContext::ScaleFor(int lifeStage) const {
  if (lifeStage == PlxAvatar::STATE_KID) return kidScale;
  return lifeStage == PlxAvatar::STATE_BABY ? babyScale : adultScale;
}

void DisplayAvatarIn3DContext::StopWandering() {
  // Searched for from petPosition downward; without a PetController there is nothing to stop.
  if (const auto pet = petPosition->FindInChildren<PetController>()) pet->EnableNavigation(false);
}

}  // namespace pelluna
