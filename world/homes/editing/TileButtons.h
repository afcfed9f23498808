// What the map of a home lays on its tiles.

#pragma once

#include "client/shell/widgets/ButtonTile.h"
#include "world/homes/property/Tile.h"

namespace pelluna {

class BabyAtHomeRecipient;

/// Takes the player's pet to its tile.
class JumpTile : public ButtonTile {
 public:
  static void Describe(Type<JumpTile>& type);
  void SetBabyRecipient(const Weak<BabyAtHomeRecipient>& control) { recipient = control; }
  void Jump();

 private:
  /// Is told first, when a baby's room is being chosen.
  Weak<BabyAtHomeRecipient> recipient;
};

/// Offers a room in place of its tile.
class PurchaseTile : public ButtonTile {
 public:
  static void Describe(Type<PurchaseTile>& type);
  void Purchase() { Object()->SendUp("PurchaseTile", tile); }
};

}  // namespace pelluna
