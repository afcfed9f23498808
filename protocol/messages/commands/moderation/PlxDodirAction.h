#pragma once

#include "core/text/String.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// A kind of moderation: a message, a warning, silence, suspension, a ban, or the end of one.
struct PlxDodirAction : PlxZqObject {
  int code = 0;
  String name;
  bool chatSendAllowed = false;
  bool chatReceiveAllowed = false;
  bool loginAllowed = false;
  int banLength = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
