#pragma once

#include "core/async/Promise.h"
#include "core/object/Ref.h"
#include "core/text/String.h"

namespace pelluna {

class IPlayer;

/// A player's profile picture as the shell shows it. The world's picture implements it, so that the shell's screens
/// can show one without knowing it.
class IProfilePicture {
 public:
  virtual ~IProfilePicture() = default;
  /// None shows the anonymous picture. `text` is the extra line under the name, shown when not empty.
  virtual Promise<> ShowPlayer(Ref<IPlayer> shown, String text) = 0;
};

}  // namespace pelluna
