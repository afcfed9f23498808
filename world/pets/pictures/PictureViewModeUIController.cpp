/*
 * Passes button presses on to the picture camera's controller, which creates this dialog and calls
 * Init on it. Each handler checks its reference first, so a press without a controller moves
 * nothing. Cancelling and the QA toggle also act on the dialog itself.
 */
#include "world/pets/pictures/PictureViewModeUIController.h"

#include "world/pets/pictures/PictureViewController.h"

namespace pelluna {

PELLUNA_COMPONENT(PictureViewModeUIController);

void PictureViewModeUIController::Describe(Type<PictureViewModeUIController>& type) {
  type.Field("userControls", &Self::userControls).Field("qaModeToggle", &Self::qaModeToggle);
  type.Operation("OnLeft", &Self::OnLeft)
      .Operation("OnRight", &Self::OnRight)
      .Operation("OnUp", &Self::OnUp)
      .Operation("OnDown", &Self::OnDown)
      .Operation("OnZoomIn", &Self::OnZoomIn)
      .Operation("OnZoomOut", &Self::OnZoomOut)
      .Operation("OnTakePicture", &Self::OnTakePicture)
      .Operation("OnQAToggle", &Self::OnQAToggle);
}

void PictureViewModeUIController::Init(const Weak<PictureViewController>& controller, bool isQA) {
  if (qaModeToggle) qaModeToggle->SetActive(isQA);
  cameraController = controller;
}

void PictureViewModeUIController::OnLeft() {
  if (cameraController) cameraController->MoveCameraLeft();
}
void PictureViewModeUIController::OnRight() {
  if (cameraController) cameraController->MoveCameraRight();
}
void PictureViewModeUIController::OnUp() {
  if (cameraController) cameraController->MoveCameraUp();
}
void PictureViewModeUIController::OnDown() {
  if (cameraController) cameraController->MoveCameraDown();
}
void PictureViewModeUIController::OnZoomIn() {
  if (cameraController) cameraController->MoveCameraIn();
}
void PictureViewModeUIController::OnZoomOut() {
  if (cameraController) cameraController->MoveCameraOut();
}
void PictureViewModeUIController::OnTakePicture() {
  if (cameraController) cameraController->OnTakePicture();
}

// OnClose destroys the controller, whose OnDestroy destroys these controls in turn; the base class
// still gets to run its own cancel.
void PictureViewModeUIController::OnCancel() {
  if (cameraController) cameraController->OnClose();
  OkCancelUIScript::OnCancel();
}

void PictureViewModeUIController::OnQAToggle(bool on) {
  // The step controls are hidden in free flight, which does not read the goal they set. Switching
  // back eases the camera to the last goal, because nextCameraPosition is kept meanwhile.
  if (userControls) userControls->SetActive(!on);
  if (cameraController) cameraController->SetQACameraMode(on);
}

}  // namespace pelluna
