/*
 * Closes the dialog about a new baby after showing the recipient and, if asked, opening its map.
 */
#include "world/characters/babies/BabyArrived.h"

#include "client/shell/dialogs/OkCancelUIScript.h"
#include "world/characters/babies/BabyAtHomeRecipient.h"

namespace pelluna {

PELLUNA_COMPONENT(BabyArrived);

void BabyArrived::Describe(Type<BabyArrived>& type) {
  type.Operation("OnChooseRoom", &Self::OnChooseRoom).Operation("OnLater", &Self::OnLater);
}

void BabyArrived::Close(bool chooseRoom) {
  // The recipient may still be hidden, and a search without inactive objects would miss it.
  if (const auto recipient = FindInScene<BabyAtHomeRecipient>(Inactive::Include)) {
    recipient->SetVisible();
    if (chooseRoom) recipient->OnClick();
  }
  if (const auto script = GetComponent<OkCancelUIScript>()) {
    script->OnCancel();
  } else {
    Destroy(Object());
  }
}

}  // namespace pelluna
