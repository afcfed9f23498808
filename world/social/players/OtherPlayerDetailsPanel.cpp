#include "world/social/players/OtherPlayerDetailsPanel.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

void OtherPlayerDetailsPanel::Open(const Weak<PlayerAvatarController>&) { NotBuiltYet("the other player's panel"); }

void OtherPlayerDetailsPanel::OpenBabyPreview(const Weak<PlayerAvatarController>&) {
  NotBuiltYet("the preview of another player's baby");
}

}  // namespace pelluna
