/*
 * Waits for the zoom event of the camera swing component on the same object, opens a dialog, hands
 * it the quest and ends the visit when it closes. The subscription is made in Initialize, so until
 * then a zoom launches nothing here.
 */
#include "world/homes/clicks/launchers/PhotoboothLauncher.h"

#include "client/shell/pets/IPetBehaviour.h"
#include "world/homes/clicks/CameraSwingInteractiveObject.h"

namespace pelluna {

PELLUNA_COMPONENT(PhotoboothLauncher);

void PhotoboothLauncher::Initialize(const Weak<QuestController>& parent, bool) {
  quest = parent;
  Event<bool>& swung = GetComponent<CameraSwingInteractiveObject>()->OnZoomInReached;
  // A second Initialize would otherwise subscribe twice and launch the panel twice for one zoom.
  swung.RemoveAll(this);
  swung.Add(this, &PhotoboothLauncher::LaunchUI);
}

void PhotoboothLauncher::LaunchUI(bool zoomedIn) {
  if (zoomedIn) OnClick({this, &PhotoboothLauncher::OnOpened}, {this, &PhotoboothLauncher::UIClosed});
}

void PhotoboothLauncher::OnOpened(Weak<SceneObject> panel) {
  if (const auto view = panel->GetComponent<IQuestView>()) view->Initialize(quest, false);
}

void PhotoboothLauncher::UIClosed(Weak<SceneObject>) {
  GetComponent<CameraSwingInteractiveObject>()->OnExit();
  if (const auto pet = SetTarget::CurrentPet()) pet->Move(pet->GetStartMountPosition());
}

}  // namespace pelluna
