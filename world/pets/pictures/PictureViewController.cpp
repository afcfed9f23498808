#include "world/pets/pictures/PictureViewController.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(PictureViewController);

void PictureViewController::SetTarget(Vector3, const Weak<CameraModeController>&) { NotBuiltYet("picture mode"); }

}  // namespace pelluna
