#pragma once

#include "core/object/Ref.h"

namespace pelluna {

class PlxPlayerAvatar;

/// What at home lets the player choose a room for a baby that has no crib yet. The home's own recipient of such
/// babies implements it, so that the shell can hand a baby over without knowing the home.
class IBabyRoomChooser {
 public:
  virtual ~IBabyRoomChooser() = default;
  /// Opens the choice of a room, for this baby rather than the first that waits.
  virtual void ChooseRoomFor(const Ref<PlxPlayerAvatar>& baby) = 0;
};

}  // namespace pelluna
