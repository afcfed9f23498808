#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

/// The home's camera button, which turns the world camera into picture mode around the room the player stands in.
class PictureModeButton : public BaseController {
 public:
  using Self = PictureModeButton;
  static void Describe(Type<PictureModeButton>& type);

  void StartPictureMode();
};

}  // namespace pelluna
