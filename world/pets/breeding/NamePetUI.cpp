/*
 * Collects a pet's name and gender and lets the player go on once the name has passed validation.
 * Each enabling starts the panel blank with the done button hidden, and typing a long enough name
 * brings the button up. Going on sends the name to PublicServices, whose answer leads either to an
 * error on the panel or to a message up the object tree; going back is announced the same way.
 */
#include "world/pets/breeding/NamePetUI.h"

#include "client/services/account/PublicServices.h"
#include "client/session/SessionContext.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/pointer/Focus.h"

namespace pelluna {

PELLUNA_COMPONENT(NamePetUI);

void NamePetUI::Describe(Type<NamePetUI>& type) {
  using Self = NamePetUI;
  type.Field("PetName", &Self::PetName).Field("MaleGender", &Self::MaleGender);
  type.Field("FemaleGender", &Self::FemaleGender).Field("errorPanel", &Self::errorPanel);
  type.Field("errorPetName", &Self::errorPetName).Field("errorGender", &Self::errorGender);
  type.Field("errorTextField", &Self::errorTextField).Field("doneButton", &Self::doneButton);
  type.Operation("OnNextClick", &Self::OnNextClick).Operation("OnNameChanged", &Self::OnNameChanged);
  type.Operation("OnMaleChanged", &Self::OnMaleChanged).Operation("OnFemaleChanged", &Self::OnFemaleChanged);
  type.Operation("OnBack", &Self::OnBack);
}

String NamePetUI::PetsName() const { return PetName ? PetName->Text() : String(); }

// With neither toggle on, as after OnEnable, the result is 1, the same as for female.
int NamePetUI::Gender() const { return MaleGender && MaleGender->IsOn() ? 0 : 1; }

void NamePetUI::Show(const Weak<SceneObject>& object, bool shown) const {
  if (object) object->SetActive(shown);
}

void NamePetUI::OnEnable() {
  BaseController::OnEnable();
  if (PetName) PetName->SetTextSilently("");
  if (MaleGender) MaleGender->SetOnSilently(false);
  if (FemaleGender) FemaleGender->SetOnSilently(false);
  Show(doneButton, false);
  // The field takes the focus once it is enabled itself, which is after this panel.
  CallAfter(0, [this] {
    if (!PetName || !PetName->IsActiveAndEnabled()) return;
    // Dropping the focus first makes the field gain it anew, even if it already had it.
    Focus::Set(nullptr);
    Focus::Set(PetName->Object());
    PetName->SelectAll();
  });
}

void NamePetUI::OnNameChanged(String name) {
  Show(errorPetName, false);
  Show(errorPanel, false);
  // A two-letter name keeps the button hidden; the third letter shows it.
  Show(doneButton, name.Length() > 2);
}

void NamePetUI::OnMaleChanged(bool on) {
  // The other toggle is cleared silently, so the two handlers don't set each other off. Turning
  // one off leaves the other alone, so both can be off.
  if (on && FemaleGender) FemaleGender->SetOnSilently(false);
}

void NamePetUI::OnFemaleChanged(bool on) {
  if (on && MaleGender) MaleGender->SetOnSilently(false);
}

void NamePetUI::OnBack() { Object()->SendUp("BackToPetSelect"); }

void NamePetUI::OnNextClick() {
  GetSessionContext()->GetService<PublicServices>()->ValidateUserName(PetsName()).Done(this, [this](String answer) {
    errorString = "";
    // Only an answer of exactly three dots refuses the name; any other text lets it through.
    isNameDirty = answer == "...";
    if (isNameDirty) errorString = " We're sorry. That name includes a word we do not allow. Please choose another.";
    Show(errorPanel, false);
    if (isNameDirty) {
      Show(errorGender, false);
      Show(errorPetName, true);
      Show(errorPanel, true);
      if (errorTextField) errorTextField->SetText(errorString);
      return;
    }
    Show(errorPetName, false);
    // The button now stays hidden until an edit leaves more than two characters.
    Show(doneButton, false);
    Object()->SendUp("OnPetNameSelected");
  });
}

}  // namespace pelluna
