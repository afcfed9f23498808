/*
 * Loads the dialog at controlPath on arrival and ends the visit from its closing callback. Without
 * a dialog controller or a path, the arrival is still handled by the base class but no dialog
 * opens.
 */
#include "world/homes/clicks/launchers/UIControlLauncher.h"

#include "client/shell/dialogs/GUIDialogController.h"

namespace pelluna {

PELLUNA_COMPONENT(UIControlLauncher);

void UIControlLauncher::Describe(Type<UIControlLauncher>& type) {
  type.Field("controlPath", &UIControlLauncher::controlPath);
}

void UIControlLauncher::TargetReached(const Weak<Collider>& target) {
  InteractiveObject::TargetReached(target);
  const auto dialogs = GUIDialogController::Current();
  if (!dialogs || controlPath.View().empty()) return;
  dialogs->LoadDialog(controlPath, {}, {this, [this](Weak<SceneObject>) { OnExit(); }});
}

}  // namespace pelluna
