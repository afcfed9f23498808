#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pelluna {

/// A check of a running game that its journeys may ask for by name, for what only the game can see (where its dice lie,
/// what its board holds). A game's file defines a constant:
///
///     const GameCheck kShown("dice show what the menu counts", [] { return DiceAtRest(); },
///                            [] { return WhatDiffers(); });
///
/// The journey step `game checks NAME` waits until `ready` holds, then fails with what `check` returns, if anything.
class GameCheck {
 public:
  using Ready = std::function<bool()>;
  /// What is wrong, or nothing when all is as it should be.
  using Check = std::function<std::string()>;

  GameCheck(std::string name, Ready ready, Check check);

  /// The check of that name, or none.
  static const GameCheck* Find(std::string_view name);

  const std::string name;
  const Ready ready;
  const Check check;
};

}  // namespace pelluna
