/*
 * Opens a confirmation dialog when the player walks in or when the AskTheQuestion operation is
 * called. Only OK leads on to the inherited OnClick.
 */
#include "world/homes/placement/ChangeLocationController.h"

#include "client/shell/dialogs/OkCancelUIScript.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"

namespace pelluna {

PELLUNA_COMPONENT(ChangeLocationController);

void ChangeLocationController::Describe(Type<ChangeLocationController>& type) {
  using Self = ChangeLocationController;
  type.Field("locationId", &Self::locationId).Operation("AskTheQuestion", &Self::AskTheQuestion);
}

void ChangeLocationController::OnTriggerEnter(const Weak<Collider>& other) {
  // Other colliders, such as those without the "Player" tag, pass through unnoticed.
  if (other->Object()->HasTag("Player")) AskTheQuestion();
}

void ChangeLocationController::AskTheQuestion() {
  // Filled in before the dialog exists, so it is set by the time OK can run OnClick.
  zoneId = locationId;
  const auto dialog = Instantiate(Resources::Load<Template>("UI/Controls/ChangeLocation"));
  dialog->SetParent(SceneObject::Find("Canvas"), Keep::Local);
  dialog->GetComponent<OkCancelUIScript>()->OnOKCallback({this, [this] { OnClick(); }});
}

}  // namespace pelluna
