#include "world/pets/pictures/PictureModeButton.h"

#include "client/shell/camera/CameraModeController.h"
#include "world/homes/editing/EditModeControl.h"
#include "world/homes/property/HomeController.h"
#include "world/pets/pictures/PictureViewController.h"

namespace pelluna {

PELLUNA_COMPONENT(PictureModeButton);

void PictureModeButton::Describe(Type<PictureModeButton>& type) {
  type.Operation("StartPictureMode", &Self::StartPictureMode);
}

void PictureModeButton::StartPictureMode() {
  // The button stays on show in picture mode: a second press would open a second one, which one close leaves behind.
  if (FindInScene<PictureViewController>()) return;
  const auto cameras = FindInScene<CameraModeController>();
  const auto home = FindInScene<HomeController>();
  if (!cameras || !home) return;
  // A piece of furniture that was picked up is put down first: the picture would show it lifted over its footprint,
  // and its menu, pushed to the edge of the screen beside the item out of view, over the HUD.
  EditModeControl::ResetRoomEditingMode();
  cameras->SetCameraMode(CameraMode::PictureView, nullptr, home->GetCurrentTileCenter());
}

}  // namespace pelluna
