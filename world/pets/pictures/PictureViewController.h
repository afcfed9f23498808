#pragma once

#include "core/math/Vector3.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class CameraModeController;

/// The free camera of picture mode, which starts from where the camera mode placed it.
class PictureViewController : public BaseController {
 public:
  static void Describe(Type<PictureViewController>&) {}

  void SetTarget(Vector3 position, const Weak<CameraModeController>& cameraModeController);
};

}  // namespace pelluna
