#pragma once

#include "core/object/Ref.h"

namespace pelluna {

class PlayerAvatarController;

/// What opens when another player's pet is tapped.
struct OtherPlayerDetailsPanel {
  static void Open(const Weak<PlayerAvatarController>& pet);
  static void OpenBabyPreview(const Weak<PlayerAvatarController>& baby);
};

}  // namespace pelluna
