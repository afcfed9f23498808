#pragma once

#include <optional>

#include "core/data/Bytes.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// A picture of a pet.
class PlxPlayerAvatarImage : public PlxTransportObject {
 public:
  PlxOID playerAvatarID;
  std::optional<Bytes> imageData;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
