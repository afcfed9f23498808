/*
 * Shows a chosen pet through a display component found in an instantiated camera template, and
 * moves the pet list between a shown and a hidden height. Start has to run first, because it finds
 * the display and records the list height that both ShowPetList and PetClickedOnInList work from.
 * Those two keep isShowingPets in step with where the list stands.
 */
#include "world/pets/panels/PetPresentationArea.h"

#include "client/shell/widgets/DisplayAvatarIn3DContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Template.h"
#include "world/pets/mypets/MyPetsAvatarController.h"

namespace pelluna {

PELLUNA_COMPONENT(PetPresentationArea);

void PetPresentationArea::Describe(Type<PetPresentationArea>& type) {
  using Self = PetPresentationArea;
  type.Field("cameraTemplate", &Self::cameraTemplate)
      .Field("petListHolder", &Self::petListHolder)
      .Field("petRenderTexture", &Self::petRenderTexture);
  type.Operation("ShowPetList", &Self::ShowPetList);
  type.Operation("PetClickedOnInList", &Self::PetClickedOnInList);
}

void PetPresentationArea::Start() {
  if (cameraTemplate) {
    cameraHolder = Instantiate(cameraTemplate);
    for (const auto& component : cameraHolder->FindAllInChildren<Component>(Inactive::Include)) {
      if (const auto display = dynamic_cast<IAvatarDisplay*>(component.Get())) {
        // The raw interface pointer cannot tell when its object is destroyed, so the same
        // component is also kept as a weak reference and tested before each use.
        avatarDisplayElement = display;
        avatarDisplayComponent = component;
        break;
      }
    }
  }
  if (petListHolder) {
    // The height set in the scene is the shown one, so it must be read before the list is moved.
    // With a start of 120 the hidden height is 120 - 500 = -380.
    petListStartPosition = petListHolder->LocalPosition().y;
    MoveListTo(petListStartPosition - kHiddenDrop);
  }
}

void PetPresentationArea::MoveListTo(float y) {
  if (!petListHolder) return;
  const Vector3 at = petListHolder->LocalPosition();
  petListHolder->SetLocalPosition({at.x, y, at.z});
}

void PetPresentationArea::ShowPetList() {
  // The target is chosen from the old state, so the flag may flip only afterwards.
  MoveListTo(isShowingPets ? petListStartPosition - kHiddenDrop : petListStartPosition);
  isShowingPets = !isShowingPets;
}

void PetPresentationArea::PetClickedOnInList(Weak<MyPetsAvatarController> pet) {
  if (pet && avatarDisplayElement && avatarDisplayComponent) avatarDisplayElement->DisplayAvatar(pet->PlayerAvatar);
  // The choice is recorded even when there is no display to show it or the pet is null.
  selectedPet = pet;
  // The hidden height is set outright rather than toggled, so a pick made while the list is
  // already away does not bring it back.
  MoveListTo(petListStartPosition - kHiddenDrop);
  isShowingPets = false;
}

// Start creates this object without giving it a parent, so it is destroyed here explicitly.
void PetPresentationArea::OnDestroy() { Destroy(cameraHolder); }

}  // namespace pelluna
