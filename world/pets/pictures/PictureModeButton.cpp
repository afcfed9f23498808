#include "world/pets/pictures/PictureModeButton.h"

#include "client/shell/camera/CameraModeController.h"
#include "world/homes/property/HomeController.h"

namespace pelluna {

PELLUNA_COMPONENT(PictureModeButton);

void PictureModeButton::Describe(Type<PictureModeButton>& type) {
  type.Operation("StartPictureMode", &Self::StartPictureMode);
}

void PictureModeButton::StartPictureMode() {
  const auto cameras = FindInScene<CameraModeController>();
  const auto home = FindInScene<HomeController>();
  if (cameras && home) cameras->SetCameraMode(CameraMode::PictureView, nullptr, home->GetCurrentTileCenter());
}

}  // namespace pelluna
