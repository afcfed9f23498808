/*
 * Holds one step of a script: the point, the emote and the times that travel with it.
 */
#pragma once

#include <string>

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"
#include "protocol/model/geometry/PlxPoint.h"

namespace pelluna {

class PlxPoint;

/// One step of a character's script.
class PlxScriptAction : public PlxTransportObject {
 public:
  static constexpr int DURATION_UNSPECIFIED = -1;

  Ref<PlxPoint> point;
  PlxOID emoteId;
  // Starts at 0, not at DURATION_UNSPECIFIED, so the marker has to be stored explicitly.
  int durationInMs = 0;
  int64_t completionTime = 0;

  std::string ToString() const override {
    return fmt::format("[Point = {}, EmoteID = {}]", point ? point->ToString() : "", emoteId);
  }

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
