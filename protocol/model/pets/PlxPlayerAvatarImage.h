#pragma once

#include "protocol/codec/Wire.h"

namespace pelluna {

/// A picture of a pet.
class PlxPlayerAvatarImage : public PlxTransportObject {
 public:
  PlxOID playerAvatarID;
  std::optional<Bytes> imageData;

  void Fields(Wire& wire) override { wire(playerAvatarID, imageData); }
};

}  // namespace pelluna
