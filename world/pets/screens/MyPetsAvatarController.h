#pragma once

#include "world/characters/avatars/BaseAvatarController.h"

namespace pelluna {

/// A pet on the my-pets screen.
class MyPetsAvatarController : public BaseAvatarController {
 public:
  bool DisplayDaycareSign() const override { return false; }
};

}  // namespace pelluna
