#pragma once

#include "core/object/Counted.h"
#include "core/text/String.h"

namespace pelluna {

/// The state of a two-player game that both devices keep, written out to be compared with the other copy's. The text
/// is the game's own; only another copy of the same game reads it.
class MultiplayerGameState : public Counted {
 public:
  virtual String Serialize() const = 0;
  /// Reads the peer's text. Returns false, and keeps the state as it was, when the text is not one that this game
  /// writes: it comes from the other device.
  virtual bool Deserialize(const String& source) = 0;
  virtual bool Compare(const MultiplayerGameState& other) const = 0;
};

}  // namespace pelluna
