// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/model/pets/PlxAvatarShowcase.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/pets/PlxPlayerAvatarAwardItem.h"
#include "protocol/model/pets/PlxPlayerAvatarImage.h"

namespace pelluna {

void PlxAvatarShowcase::Fields(Wire& wire) { wire(baby, primaryParent, secondaryParent); }

void PlxPlayerAvatarAwardItem::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(createTS, playerID, playerAvatarID, awardObjectID, quantity, isAwardViewed);
}

void PlxPlayerAvatarImage::Fields(Wire& wire) { wire(playerAvatarID, imageData); }

}  // namespace pelluna
