#pragma once

#include "core/object/Ref.h"

namespace pelluna {

class GameStartUpData;

/// The main component of a mini-game, as the loader sees it. The frame's `GameView` is one.
class IGameView {
 public:
  virtual ~IGameView() = default;

  virtual void Initialize(const Ref<GameStartUpData>& data) = 0;
};

/// The running game, as the exit of its location sees it.
class IGameExit {
 public:
  virtual ~IGameExit() = default;

  /// Ends the game without its end screen, and goes back to the world.
  virtual void LeaveGame() = 0;
};

}  // namespace pelluna
