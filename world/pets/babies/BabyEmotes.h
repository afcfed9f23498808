#pragma once

#include "core/diagnostics/Failure.h"
#include "core/object/Ref.h"

namespace pelluna {

class PlayerAvatarController;

/// The panel with which a player who is a baby makes faces.
struct BabyEmotes {
  static void ShowFor(const Weak<PlayerAvatarController>& baby) { NotBuiltYet("baby emotes"); }
};

}  // namespace pelluna
