/*
 * Fills the breeding screen's list with a row for each of the player's pets that passes MayBreed,
 * and passes taps on a row upward. Refresh builds the rows and hands each its pet through SetData;
 * MarkChosen later compares those stored pets with the two on the pads. Since new rows start
 * unmarked, a choice must be marked again after a Refresh.
 */
#include "world/pets/breeding/BreedingPetList.h"

#include "client/session/SessionManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxAvatar.h"

namespace pelluna {

PELLUNA_COMPONENT(BreedingPetList);
PELLUNA_COMPONENT(BreedingPetListRow);

void BreedingPetList::Describe(Type<BreedingPetList>& type) {
  type.Field("content", &BreedingPetList::content).Field("rowTemplate", &BreedingPetList::rowTemplate);
  type.Required("content", "rowTemplate");
  type.Operation("MarkChosen", &BreedingPetList::MarkChosen);
}

bool BreedingPetList::MayBreed(const PlxPlayerAvatar& pet) {
  return pet.state == PlxAvatar::STATE_ADULT && pet.breed > 0 && pet.avatar && pet.avatar->isBreedable;
}

void BreedingPetList::OnEnable() {
  BaseController::OnEnable();
  Refresh();
}

void BreedingPetList::Refresh() {
  // The old rows go before the session is checked, so without a session or player the list ends up
  // empty instead of showing old pets.
  for (const auto& row : content->Children()) Destroy(row);
  const auto session = GetSession();
  if (!session || !session->Player()) return;
  for (const auto& pet : session->Player()->GetPlayerAvatarsImmediate()) {
    if (!pet || !MayBreed(*pet)) continue;
    const Weak<SceneObject> row = Instantiate(rowTemplate, content, Keep::Local);
    row->SetName(pet->name);
    if (const auto filled = row->GetComponent<BreedingPetListRow>()) filled->SetData(pet);
  }
}

void BreedingPetList::MarkChosen(Ref<PlxPlayerAvatar> first, Ref<PlxPlayerAvatar> second) {
  for (const auto& row : content->Children()) {
    if (const auto filled = row->GetComponent<BreedingPetListRow>())
      filled->SetChosen(filled->pet && (filled->pet == first || filled->pet == second));
  }
}

void BreedingPetListRow::Describe(Type<BreedingPetListRow>& type) {
  using Self = BreedingPetListRow;
  type.Field("petName", &Self::petName).Field("details", &Self::details).Field("chosenMark", &Self::chosenMark);
  type.Operation("OnClick", &Self::OnClick);
}

void BreedingPetListRow::SetData(const Ref<PlxPlayerAvatar>& shown) {
  pet = shown;
  if (petName) petName->SetText(shown->name);
  if (details) {
    const String species = shown->avatar ? shown->avatar->name : String();
    // A species "Fox" with breed 1 reads "Fox · 1 kindle", with breed 3 "Fox · 3 kindles".
    details->SetText(species + " · " + std::to_string(shown->breed) + (shown->breed == 1 ? " kindle" : " kindles"));
  }
  SetChosen(false);
}

void BreedingPetListRow::SetChosen(bool chosen) {
  if (chosenMark) chosenMark->SetActive(chosen);
}

void BreedingPetListRow::OnClick() {
  if (pet) Object()->SendUp("PetClickedOnInList", pet);
}

}  // namespace pelluna
