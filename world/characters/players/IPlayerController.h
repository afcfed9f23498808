#pragma once

#include "core/object/Ref.h"

namespace pelluna {

class IPlayer;

/// A controller that stands for a player. A view of a grown pet needs one as its parent controller.
class IPlayerController {
 public:
  virtual ~IPlayerController() = default;
  virtual Ref<IPlayer> GetPlayer() const = 0;
};

}  // namespace pelluna
