#pragma once

#include "minigames/fruzzle/model/Board.h"

namespace pelluna::Fruzzle {

/// The berries that the player has joined so far. Each piece knows whether it is selected and where its line goes.
class Chain {
 public:
  /// The pointer is over this berry: it joins, takes back the last link, or does nothing. True if the chain changed.
  bool Touch(const Ref<Piece>& berry);
  /// Ends the chain, and leaves its looks and lines as they are.
  Pieces Take() { return std::exchange(activatedBerries, {}); }
  /// Ends the chain as if it had never been drawn.
  void Drop();

  const Pieces& Links() const { return activatedBerries; }

 private:
  void Append(const Ref<Piece>& berry);

  Pieces activatedBerries;
};

}  // namespace pelluna::Fruzzle
