#include "client/shell/camera/CameraModeController.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(CameraModeController);

void CameraModeController::SetMode(CameraMode) { NotBuiltYet("camera modes"); }

}  // namespace pelluna
