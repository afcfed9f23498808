/*
 * Queues a dialog when the camera has swung in, hands it the stored quest as it opens, and ends
 * the visit as it closes. Initialize has to come before the opening for the quest to reach the
 * dialog.
 */
#include "world/homes/clicks/launchers/LoadUIOnTarget.h"

#include "client/shell/dialogs/GUIDialogController.h"

namespace pelluna {

PELLUNA_COMPONENT(LoadUIOnTarget);

void LoadUIOnTarget::Describe(Type<LoadUIOnTarget>& type) { type.Field("uiComponent", &LoadUIOnTarget::uiComponent); }

void LoadUIOnTarget::Initialize(const Weak<QuestController>& parent, bool) {
  quest = parent;
  SetEnabled(true);
}

void LoadUIOnTarget::ZoomInReached() {
  CameraSwingInteractiveObject::ZoomInReached();
  // However the dialog closes, the pet must be let go.
  GUIDialogController::Current()->QueueDialog(uiComponent, {this, &LoadUIOnTarget::OnOpened},
                                              {this, [this](Weak<SceneObject>) { OnExit(); }});
}

void LoadUIOnTarget::OnOpened(Weak<SceneObject> panel) {
  // A panel without an IQuestView still opens, just without the quest.
  if (const auto view = panel->GetComponent<IQuestView>()) view->Initialize(quest, false);
}

}  // namespace pelluna
