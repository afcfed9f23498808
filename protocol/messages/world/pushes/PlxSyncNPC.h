#pragma once

#include <string>

#include "core/time/DateTime.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

class PlxScript;

/// What one character is about to do.
struct PlxSyncNPC : PlxZqObject {
  Ref<PlxScript> script;

  void Fields(Wire& wire) override;
  std::string ToString() const override;
};

}  // namespace pelluna
