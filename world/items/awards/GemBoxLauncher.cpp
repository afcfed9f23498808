/*
 * Opens the gem hunt window under the main canvas when its target is reached at home outside edit
 * mode, and otherwise ends the interaction at once.
 */
#include "world/items/awards/GemBoxLauncher.h"

#include "client/session/SessionManager.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "world/homes/editing/EditModeControl.h"
#include "world/items/awards/GemHuntBox.h"

namespace pelluna {

PELLUNA_COMPONENT(GemBoxLauncher);

void GemBoxLauncher::Describe(Type<GemBoxLauncher>&) {}

void GemBoxLauncher::TargetReached(const Weak<Collider>& target) {
  InteractiveObject::TargetReached(target);
  if (!GetSession() || !GetSession()->IAmHome() || EditModeControl::EditMode()) {
    OnExit();
    return;
  }
  ui = Instantiate(Resources::Load<Template>(kTemplate), Object());
  if (!ui) return;
  ui->SetParent(SceneObject::FindWithTag("MainCanvas"), Keep::Local);
  // Gives the window its way back: GemHuntBox calls OnExit() on this launcher when it is
  // destroyed.
  if (const auto box = ui->FindInChildren<GemHuntBox>(Inactive::Include)) box->SetParent(this);
}

}  // namespace pelluna
