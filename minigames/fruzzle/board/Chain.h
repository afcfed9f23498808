#pragma once

#include "minigames/fruzzle/board/Board.h"

namespace pelluna::Fruzzle {

/// The berries that the player has joined so far, with their looks and lines.
class Chain {
 public:
  /// The pointer is over this berry: it joins, takes back the last link, or does nothing. True if the chain changed.
  bool Touch(const Weak<Berry>& berry);
  /// Ends the chain, and leaves its looks and lines as they are.
  Berries Take() { return std::exchange(activatedBerries, {}); }
  /// Ends the chain as if it had never been drawn.
  void Drop();

  const Berries& Links() const { return activatedBerries; }

 private:
  void Append(const Weak<Berry>& berry);

  Berries activatedBerries;
};

}  // namespace pelluna::Fruzzle
