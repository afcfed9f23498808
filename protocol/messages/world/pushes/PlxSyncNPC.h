#pragma once

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxZqObject.h"
#include "protocol/model/world/PlxScript.h"

namespace pelluna {

/// What one character is about to do.
struct PlxSyncNPC : PlxZqObject {
  Ref<PlxScript> script;

  void Fields(Wire& wire) override;
  std::string ToString() const override;
};

}  // namespace pelluna
