/*
 * Shows a nameless pet on a stage built for it and saves the name the player gives it. SetData
 * must come first: it keeps the pet, builds the stage, points the stage's camera at a texture and
 * loads the pet's model. OnPetNameSelected then sends a renamed record to the player and closes
 * the dialog once the answer arrives. OnDestroy takes the stage down with the dialog.
 */
#include "world/pets/breeding/AvatarMissingName.h"

#include "client/session/SessionManager.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "client/shell/followers/MouseDragToRotate.h"
#include "core/text/Text.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/pets/breeding/NamePetUI.h"
#include "world/pets/mypets/PodiumController.h"

namespace pelluna {

PELLUNA_COMPONENT(AvatarMissingName);

void AvatarMissingName::Describe(Type<AvatarMissingName>& type) {
  using Self = AvatarMissingName;
  type.Field("namePetUI", &Self::namePetUI).Field("baby_position", &Self::baby_position);
  type.Field("podiumPos", &Self::podiumPos);
  type.Operation("SetData", &Self::SetData).Operation("OnPetNameSelected", &Self::OnPetNameSelected);
}

// The whole name is compared, so "Default" counts as none while "Default2" or a single space
// counts as a name.
bool AvatarMissingName::LacksName(const String& name) {
  const std::string_view text = name.View();
  return text.empty() || Text::EqualsIgnoreCase(text, "default") || Text::EqualsIgnoreCase(text, "breeder");
}

void AvatarMissingName::SetData(Ref<PlxPlayerAvatar> pet) {
  if (namePetUI) namePetUI->Object()->SetActive(true);
  avatar = pet;
  // A second SetData replaces the stage instead of adding another at the same spot.
  Destroy(podium);
  podium = Instantiate(Resources::Load<Template>(kPodium), podiumPos, Quaternion::Identity());
  podiumController = podium->GetComponent<PodiumController>();
  // The stage's own camera draws into the dialog's picture, never onto the screen.
  if (const auto camera = podium->FindInChildren<Camera>(Inactive::Include)) {
    renderTexture = New<RenderTarget>(kRenderSize, kRenderSize, true);
    camera->target = renderTexture;
  }
  if (podiumController) podiumController->Init(true);
  Weak<MouseDragToRotate> rotator;
  if (baby_position) {
    baby_position->SetTexture(renderTexture);
    rotator = baby_position->Object()->GetOrAddComponent<MouseDragToRotate>();
  }
  // The model arrives later, so the callback checks again that both it and the stage still exist.
  DisplayAvatar(pet->avatar, pet->avatarAccents, "Adult").Done(this, [this, rotator](const Weak<SceneObject>& model) {
    if (!model || !podiumController) return;
    model->SetActive(true);
    if (rotator) rotator->SetTarget(model);
    model->SetLayerWithChildren(Layer::kDefault);
    podiumController->AddPetToPodium(model, 2);
    podiumController->ShowNewPet(false).Ignored();
  });
}

void AvatarMissingName::OnPetNameSelected() {
  const auto session = GetSession();
  if (!avatar || !namePetUI || !session || !session->Player()) return;
  // The new name goes into a separate record, so a failed update leaves the shown pet's own record
  // as it was.
  const auto named = New<PlxPlayerAvatar>(avatar);
  named->name = namePetUI->PetsName();
  // A rename that fails leaves the dialog open as it is.
  session->Player()->UpdateAvatar(named).Done(this, [this](const Ref<PlxPlayerAvatar>&) {
    if (const auto frame = GetComponent<OkCancelUIScript>()) frame->OnCancel();
  });
}

void AvatarMissingName::OnDestroy() {
  // The stage was made without a parent, so it would outlive the dialog if it were not destroyed
  // here.
  Destroy(podium);
  UIAvatarPanel::OnDestroy();
}

}  // namespace pelluna
