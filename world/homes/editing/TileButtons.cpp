#include "world/homes/editing/TileButtons.h"

#include "world/characters/babies/BabyAtHomeRecipient.h"

namespace pelluna {

PELLUNA_COMPONENT(JumpTile);
PELLUNA_COMPONENT(PurchaseTile);

void JumpTile::Describe(Type<JumpTile>& type) { type.Operation("Jump", &JumpTile::Jump); }

void JumpTile::Jump() {
  // The recipient closes the map, and this button with it.
  const auto tileObject = Object()->Parent();
  if (recipient) recipient->OnJump();
  tileObject->SendUp("JumpToTile", tile);
}

void PurchaseTile::Describe(Type<PurchaseTile>& type) { type.Operation("Purchase", &PurchaseTile::Purchase); }

}  // namespace pelluna
