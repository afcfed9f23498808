#pragma once

#include <optional>

#include "core/collections/List.h"
#include "core/time/DateTime.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxScriptAction;

/// What a non-player character does, step by step.
class PlxScript : public PlxTransportObject {
 public:
  std::optional<DateTime> startTime;
  List<Ref<PlxScriptAction>> actions;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
